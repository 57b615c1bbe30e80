// The Windows text helpers that the journal, the window and the tests share.
#include "windows/win32_text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace veldrim {
namespace {

// Malformed input becomes U+FFFD rather than failing, both ways.
TEST(TextConversionTest, GoesBothWaysAndMarksWhatIsMalformed) {
    EXPECT_EQ(to_wide("caf\xc3\xa9 \xe4\xb8\x80 \xf0\x9f\x98\x80"), L"caf\u00e9 \u4e00 \U0001F600");
    EXPECT_EQ(to_utf8(L"caf\u00e9 \u4e00 \U0001F600"), "caf\xc3\xa9 \xe4\xb8\x80 \xf0\x9f\x98\x80");
    EXPECT_EQ(to_wide(""), L"");
    EXPECT_EQ(to_utf8(L""), "");
    EXPECT_EQ(to_wide("a\xff"), L"a\ufffd");
    EXPECT_EQ(to_utf8(std::wstring(1, wchar_t(0xD800))), "\xef\xbf\xbd");
}

}  // namespace
}  // namespace veldrim
