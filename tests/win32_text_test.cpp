// The Windows text helpers that the journal, the window and the tests share.
#include "windows/win32_text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace veldrim {
namespace {

TEST(SystemReasonTest, IsFormatMessageWithoutItsLineEndAndPeriod) {
    for (const DWORD code : {ERROR_ACCESS_DENIED, ERROR_PATH_NOT_FOUND, ERROR_DISK_FULL}) {
        SCOPED_TRACE(code);
        wchar_t text[512];
        const DWORD length =
            FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                           code, 0, text, static_cast<DWORD>(std::size(text)), nullptr);
        ASSERT_GT(length, 0u);
        std::wstring expected(text, length);
        expected.erase(expected.find_last_not_of(L"\r\n .") + 1);
        EXPECT_EQ(system_reason(code), to_utf8(expected));
        EXPECT_EQ(system_reason(code).find_first_of("\r\n"), std::string::npos);
    }
    EXPECT_EQ(system_reason(0x2FFFFFFF), "Error 805306367");
}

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
