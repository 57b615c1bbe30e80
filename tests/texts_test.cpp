#include "ui/texts.h"

#include <gtest/gtest.h>

#include <string>

namespace veldrim {
namespace {

// Whether every multi-byte character of `text` is whole.
bool whole_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

TEST(SaveFailureText, ShortNamesStandWhole) {
    EXPECT_EQ(texts::save_failure_text("save.txt", "Permission denied"),
              "Could not save to \"save.txt\": Permission denied");
    const std::string eighty(80, 'n');
    EXPECT_EQ(texts::save_failure_text(eighty, "Is a directory"),
              "Could not save to \"" + eighty + "\": Is a directory");
}

// A long name shows its start and its end around an ellipsis; the reason is
// always whole.
TEST(SaveFailureText, LongNamesAreShortenedAndTheReasonKept) {
    const struct {
        const char* label;
        std::string name;
        std::string start, end;
    } cases[] = {
        {"ascii", "dir/" + std::string(20000, 'a') + "/save.txt", "dir/aaaa", "aaaa/save.txt"},
        {"multi-byte", std::string(39, 'x') + repeated("\xC3\xA9", 150) + "end", "xxxx", "end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string text = texts::save_failure_text(c.name, "File name too long");
        EXPECT_EQ(text.rfind("Could not save to \"" + c.start, 0), 0u) << text;
        const std::string tail = c.end + "\": File name too long";
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
        EXPECT_NE(text.find("\u2026"), std::string::npos);
        EXPECT_LT(text.size(), 200u + 2 * 80);
        EXPECT_TRUE(whole_utf8(text));
    }
}

TEST(RegisterText, SixtyTwoBlanksThenTheContactLine) {
    EXPECT_EQ(texts::register_text(), std::string(62, ' ') + std::string(texts::contact_line()));
    EXPECT_FALSE(texts::contact_line().empty());
    EXPECT_NE(texts::contact_line().front(), ' ');
}

}  // namespace
}  // namespace veldrim
