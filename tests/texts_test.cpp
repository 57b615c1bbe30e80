/*
 * Pins the exact sentence save_failure_text gives for a file name and a reason. Each test walks a
 * table of raw names and the form in which they should be shown, and builds the expected sentence
 * with report or isolated_report, so a change of wording belongs in those two. The first test
 * takes names that fit whole and checks codes, replacement characters and isolation; the second
 * takes names that must be shortened.
 */
#include "ui/texts.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/whole_utf8.h"

namespace veldrim {
namespace {

// The string constructor repeats a single char only; this also repeats multi-byte characters and
// whole codes.
std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

std::string report(std::string_view shown_name, std::string_view reason) {
    return "Could not save to \"" + std::string(shown_name) + "\": " + std::string(reason);
}

// U+2068 opens an isolate and U+2069 closes it, both inside the quotes. A name cannot close it
// early, since its own isolate characters are shown as codes.
std::string isolated_report(std::string_view shown_name, std::string_view reason) {
    return "Could not save to \"\u2068" + std::string(shown_name) +
           "\u2069\": " + std::string(reason);
}

// Every character that would break or reorder lines shows as its code; all
// else, right-to-left letters included, shows as itself. A name holding
// right-to-left letters stands isolated, so that they cannot reorder the
// sentence; any other name stands alone.
TEST(SaveFailureText, NamesShowTheirControlsAsCodes) {
    // The name with a NUL is given its length, 5, or it would end at the NUL. Each undecodable
    // byte becomes one U+FFFD: the cut E2 80 gives two, and C0 AF with ED A0 80 gives five. The
    // literal is split after \xFF because the b would otherwise be read as another hex digit.
    // Length is counted as shown: 72 letters and one line feed, whose code takes 8 characters,
    // make exactly 80 and stay whole. An override alone does not cause isolation, as it is shown
    // as a code; a Hebrew letter beside it does.
    const struct {
        const char* label;
        std::string name;
        std::string shown;
        bool isolated = false;
    } cases[] = {
        {"plain", "save.txt", "save.txt"},
        {"right-to-left override", "nodir/photo\u202Egpj.txt", "nodir/photo<U+202E>gpj.txt"},
        {"pasted line break", "line1\r\nline2.txt", "line1<U+000D><U+000A>line2.txt"},
        {"tab and nul", std::string("a\tb\0c", 5), "a<U+0009>b<U+0000>c"},
        {"escape and unit separator", "\x1B\x1F", "<U+001B><U+001F>"},
        {"delete and C1 controls", "\x7F\u0080\u0085\u009F", "<U+007F><U+0080><U+0085><U+009F>"},
        {"direction marks", "\u200E\u200F\u061C", "<U+200E><U+200F><U+061C>"},
        {"separators, embeddings, overrides", "\u2028\u2029\u202A\u202B\u202C\u202D\u202E",
         "<U+2028><U+2029><U+202A><U+202B><U+202C><U+202D><U+202E>"},
        {"isolates", "\u2066\u2067\u2068\u2069", "<U+2066><U+2067><U+2068><U+2069>"},
        {"their neighbours", "\u0020\u007E\u00A0\u200D\u2027\u202F\u2065\u206A",
         "\u0020\u007E\u00A0\u200D\u2027\u202F\u2065\u206A"},
        {"hebrew letters", "\u05E9\u05DC\u05D5\u05DD.txt", "\u05E9\u05DC\u05D5\u05DD.txt", true},
        {"an arabic folder", "\u0645\u0644\u0641/save.txt", "\u0645\u0644\u0641/save.txt", true},
        {"arabic semicolon", "a\u061Bb", "a\u061Bb", true},
        {"presentation forms", "\uFB1D\uFDFF\uFE70\uFEFC", "\uFB1D\uFDFF\uFE70\uFEFC", true},
        {"outside the basic plane, right to left", "\U00010800\U0001E900", "\U00010800\U0001E900",
         true},
        {"an override beside hebrew", "\u202E\u05D0", "<U+202E>\u05D0", true},
        {"just outside the right-to-left ranges", "\u058F\u0900\uFB1C\uFF00\U000107FF",
         "\u058F\u0900\uFB1C\uFF00\U000107FF"},
        {"outside the basic plane", "\U0001F600\U0010FFFD", "\U0001F600\U0010FFFD"},
        {"stray and cut bytes",
         "a\xFF"
         "b\xE2\x80",
         "a\uFFFDb\uFFFD\uFFFD"},
        {"overlong and surrogate", "\xC0\xAF\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"eighty characters", std::string(80, 'n'), std::string(80, 'n')},
        {"eighty with a code", std::string(72, 'n') + "\n", std::string(72, 'n') + "<U+000A>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Both helpers have the same signature, so the flag picks the function and the arguments
        // are written once.
        EXPECT_EQ(texts::save_failure_text(c.name, "A folder in the name does not exist"),
                  (c.isolated ? isolated_report : report)(c.shown,
                                                          "A folder in the name does not exist"));
    }
}

// A long name shows its start and its end around an ellipsis, at most 39
// characters each, never cutting a character or a code in two; the reason
// is always whole.
TEST(SaveFailureText, LongNamesAreShortenedAndTheReasonKept) {
    const std::string code_lf = "<U+000A>";
    // Each side takes what fits in 39 shown characters: "dir/" and 35 letters at the start, 30
    // letters and "/save.txt" at the end. Characters are counted, not bytes, so 36 two-byte
    // letters and "end" also make 39. A code that does not fit is left out whole: after 38 letters
    // the escape's 8 characters would make 46, so the start stops at 38. Of codes alone, four fit
    // (32) and a fifth would make 40. The last name is shown as 73 + 8 = 81 characters, one too
    // many to stay whole.
    const struct {
        const char* label;
        std::string name;
        std::string shown;
    } cases[] = {
        {"ascii", "dir/" + std::string(20000, 'a') + "/save.txt",
         "dir/" + std::string(35, 'a') + "\u2026" + std::string(30, 'a') + "/save.txt"},
        {"multi-byte", std::string(39, 'x') + repeated("\xC3\xA9", 150) + "end",
         std::string(39, 'x') + "\u2026" + repeated("\xC3\xA9", 36) + "end"},
        {"codes at the cuts",
         std::string(38, 'a') + "\x1B" + std::string(100, 'b') + "\t" + std::string(35, 'z'),
         std::string(38, 'a') + "\u2026" + std::string(35, 'z')},
        {"codes alone", std::string(200, '\n'),
         repeated(code_lf, 4) + "\u2026" + repeated(code_lf, 4)},
        {"one past eighty with a code", std::string(73, 'n') + "\n",
         std::string(39, 'n') + "\u2026" + std::string(31, 'n') + code_lf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string text =
            texts::save_failure_text(c.name, "The name is too long for this system");
        // None of these names holds right-to-left letters, so the plain form is expected
        // throughout.
        EXPECT_EQ(text, report(c.shown, "The name is too long for this system"));
        EXPECT_TRUE(whole_utf8(text));
    }
}

}  // namespace
}  // namespace veldrim
