// The journal's behaviour on every platform.
#include "journal/journal_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "journal/journal_record.h"
#include "tests/journal_test_support.h"

namespace veldrim {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

struct BytesCase {
    const char* label;
    std::optional<std::string> before;  // none: the file does not exist yet
    std::string question;
    std::string interpretation;
    std::string after;
};

TEST_F(JournalTest, AppendsExactBytes) {
    const BytesCase cases[] = {
        {"new file", std::nullopt, "Will I travel?", "KEYWORDS FOR MARS\r\nAction\r\n",
         "Will I travel?\r\n\r\nKEYWORDS FOR MARS\r\nAction\r\n\r\n"},
        {"after a line break", "Old?\r\n\r\nOld\r\n", "Q", "I",
         "Old?\r\n\r\nOld\r\nQ\r\n\r\nI\r\n"},
        {"after a last line with no break", "odd \0\xff\n bytes"s, "Q", "I",
         "odd \0\xff\n bytesQ\r\n\r\nI\r\n"s},
        {"both empty", std::nullopt, "", "", "\r\n\r\n\r\n"},
        {"empty question", std::nullopt, "", "I", "\r\n\r\nI\r\n"},
        {"empty interpretation", std::nullopt, "Q", "", "Q\r\n\r\n\r\n"},
        {"line breaks inside", std::nullopt, "one\r\ntwo", "\r\nA\r\n\r\nB\n\r",
         "one\r\ntwo\r\n\r\n\r\nA\r\n\r\nB\n\r\r\n"},
        {"NUL inside the texts", std::nullopt, "a\0b"s, "\0"s, "a\0b\r\n\r\n\0\r\n"s},
    };
    const long handles = open_handle_count();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const BytesCase& c = cases[i];
        SCOPED_TRACE(c.label);
        const fs::path file = "journal" + std::to_string(i) + ".txt";
        if (c.before) {
            write_file(file, *c.before);
        }
        append_reading(file, c.question, c.interpretation);
        EXPECT_EQ(read_file(file), c.after);
    }
    EXPECT_EQ(open_handle_count(), handles);
}

TEST_F(JournalTest, TwoSavesInARowGiveTwoIdenticalRecords) {
    append_reading("save.txt", "Q?", "KEYWORDS FOR LEO\r\n");
    append_reading("save.txt", "Q?", "KEYWORDS FOR LEO\r\n");
    EXPECT_EQ(read_file("save.txt"),
              "Q?\r\n\r\nKEYWORDS FOR LEO\r\n\r\nQ?\r\n\r\nKEYWORDS FOR LEO\r\n\r\n");
}

TEST_F(JournalTest, NameIsUsedAsTypedInTheWorkingDirectory) {
    append_reading("journal", "Q", "I");
    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) {
        entries.push_back(entry.path().filename());
    }
    EXPECT_EQ(entries, std::vector<fs::path>{"journal"});
}

// A writer that kept the file open would carry on into the moved file.
TEST_F(JournalTest, EachSaveOpensTheFileAfresh) {
    append_reading("save.txt", "first", "I");
    fs::rename("save.txt", "moved.txt");
    append_reading("save.txt", "second", "I");
    EXPECT_EQ(read_file("moved.txt"), "first\r\n\r\nI\r\n");
    EXPECT_EQ(read_file("save.txt"), "second\r\n\r\nI\r\n");
}

TEST_F(JournalTest, MultiMegabyteQuestionArrivesWhole) {
    std::string question(8 << 20, '\0');
    for (std::size_t i = 0; i < question.size(); ++i) {
        question[i] = static_cast<char>(i % 97 + 1);  // a lost or repeated block shows
    }
    append_reading("big.txt", question, "I");
    const std::string expected = question + "\r\n\r\nI\r\n";
    const std::string contents = read_file("big.txt");
    EXPECT_EQ(contents.size(), expected.size());
    EXPECT_TRUE(contents == expected);
}

struct RefusedNameCase {
    const char* label;
    std::string name;  // UTF-8
    std::string shown;
    std::string reason;
};

constexpr const char* kNul = "The name holds a NUL character";

std::string control(const char* words, const char* code) {
    return "The name holds "s + words + " (" + code +
           "), which would become part of the file's name where no one could see it";
}

// The system reads a name only up to its first NUL: "abc\0def.txt" would
// otherwise land in "abc". A control character would be kept in the name
// unseen, as a name pasted with its line end would be. Nothing is made.
TEST_F(JournalTest, RefusesANameHoldingAControlCharacter) {
    const RefusedNameCase cases[] = {
        {"NUL inside", "abc\0def.txt"s, "abc\\0def.txt", kNul},
        {"NUL alone", "\0"s, "\\0", kNul},
        {"NUL at the end", "save.txt\0"s, "save.txt\\0", kNul},
        {"NUL before a line break", "a\n\0"s, "a\n\\0", kNul},
        {"pasted with its line end", "notes.txt\n", "notes.txt\n",
         control("a line break", "U+000A")},
        {"with a CR LF", "notes.txt\r\n", "notes.txt\r\n", control("a carriage return", "U+000D")},
        {"tab", "my\tnotes.txt", "my\tnotes.txt", control("a tab", "U+0009")},
        {"escape", "\x1b[31mred.txt", "\x1b[31mred.txt", control("a control character", "U+001B")},
        {"unit separator", "a\x1f", "a\x1f", control("a control character", "U+001F")},
        {"delete", "a\x7f.txt", "a\x7f.txt", control("a control character", "U+007F")},
        {"first C1", "a\xc2\x80.txt", "a\xc2\x80.txt", control("a control character", "U+0080")},
        {"next line", "a\xc2\x85.txt", "a\xc2\x85.txt", control("a control character", "U+0085")},
        {"last C1", "\xc2\x9f", "\xc2\x9f", control("a control character", "U+009F")},
        {"in a folder's name", "fold\ner/save.txt", "fold\ner/save.txt",
         control("a line break", "U+000A")},
    };
    for (const RefusedNameCase& c : cases) {
        SCOPED_TRACE(c.label);
        const auto before = snapshot(".");
        try {
            append_reading(fs::path(std::u8string(c.name.begin(), c.name.end())), "Q", "I");
            ADD_FAILURE() << "the save was reported as done";
        } catch (const JournalError& error) {
            EXPECT_EQ(error.file_name(), c.shown);
            EXPECT_EQ(error.reason(), c.reason);
        }
        EXPECT_EQ(snapshot("."), before);
    }
}

// Next to the controls, and taken for a file name like any other.
TEST_F(JournalTest, NamesBesideTheControlsAreFiles) {
    for (const char* name : {"space .txt", "tilde~", "\xc2\xa0no-break space", "\xc2\xa1"}) {
        SCOPED_TRACE(name);
        const std::string utf8 = name;
        const fs::path file(std::u8string(utf8.begin(), utf8.end()));
        append_reading(file, "Q", "I");
        EXPECT_EQ(read_file(file), "Q\r\n\r\nI\r\n");
    }
}

// The window shows the name and the reason apart; what() joins them.
TEST_F(JournalTest, FailedSaveKeepsTheNameAndTheReasonApart) {
    const std::string name = "d\xc3\xa9j\xc3\xa0/save.txt\n";
    try {
        append_reading(fs::path(std::u8string(name.begin(), name.end())), "Q", "I");
        ADD_FAILURE() << "the save was reported as done";
    } catch (const JournalError& error) {
        EXPECT_EQ(error.file_name(), "d\xc3\xa9j\xc3\xa0/save.txt\n");
        EXPECT_EQ(error.reason(),
                  "The name holds a line break (U+000A), which would become part of the file's "
                  "name where no one could see it");
        EXPECT_STREQ(error.what(),
                     "Could not save to \"d\xc3\xa9j\xc3\xa0/save.txt\n\": The name holds a line "
                     "break (U+000A), which would become part of the file's name where no one "
                     "could see it");
    }
}

// The patience as the report words it.
TEST(JournalReasonTest, TimeOutSaysHowLongItWaited) {
    const struct {
        std::chrono::milliseconds patience;
        const char* reason;
    } cases[] = {
        {std::chrono::seconds(kJournalPatienceSeconds), "Nothing took the text within 5 seconds"},
        {std::chrono::seconds(1), "Nothing took the text within 1 second"},
        {std::chrono::milliseconds(1500), "Nothing took the text within 1.5 seconds"},
        {std::chrono::milliseconds(250), "Nothing took the text within 0.25 seconds"},
        {std::chrono::milliseconds(5), "Nothing took the text within 0.005 seconds"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reasons::timed_out(c.patience), c.reason);
    }
}

}  // namespace
}  // namespace veldrim
