// The window's handlers over a front end of plain strings.
#include "ui/handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "engine/reading_composer.h"
#include "engine/reference_table.h"
#include "tests/journal_test_support.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace veldrim {
namespace {

namespace fs = std::filesystem;
using layout::Box;

// A UTF-8 text as the journal writes it: on Windows in the ANSI code page.
std::string in_file_encoding(const std::string& utf8) {
#ifdef _WIN32
    // One wide character for each UTF-8 byte is enough room, since no UTF-8 sequence gives more
    // UTF-16 units than it has bytes: an accented e is two bytes and one unit. The count returned
    // then trims the rest.
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                    wide.data(), static_cast<int>(wide.size())));
    // Four bytes for each wide character leave room for multi-byte code pages; UTF-8, where it is
    // the ANSI code page, needs at most three a unit.
    std::string ansi(4 * wide.size(), '\0');
    ansi.resize(WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()),
                                    ansi.data(), static_cast<int>(ansi.size()), nullptr, nullptr));
    return ansi;
#else
    return utf8;
#endif
}

// Holds its own copies of the texts, so a test can compare them after the handler that showed the
// message has returned.
struct ShownMessage {
    std::string title;
    std::string text;
    Message::Kind kind;
};

// Boxes that hold their texts as given, and message boxes that are noted
// instead of shown.
class FakeFace : public WindowFace {
  public:
    // The failure is thrown from inside the handler's own read of a box, where running out of
    // memory would strike. at() throws for a box without an entry instead of passing off an empty
    // text as its content.
    std::string text(Box box) const override {
        if (fail_reading) {
            throw std::bad_alloc();
        }
        return texts.at(box);
    }
    void set_text(Box box, std::string_view text) override { texts[box] = text; }
    void show_message(const Message& message) override {
        shown.push_back({std::string(message.title), std::string(message.text), message.kind});
    }

    // The boxes the tests use have entries from the start, because text() looks them up with at().
    // The file name is relative, so a save with no other name given goes to the test's own
    // directory.
    std::map<Box, std::string> texts = {
        {Box::quest, ""}, {Box::selected, ""}, {Box::sav, "save.txt"}, {Box::interp, ""}};
    std::vector<ShownMessage> shown;
    bool fail_reading = false;
};

// Each test runs in a fresh working directory, as the journal's do, so
// "save.txt" lands there.
class HandlersTest : public JournalTest {
  protected:
    // The number of the reference whose name `selected` shows.
    int shown_reference() const {
        // Numbers start at 1, which leaves 0 to mean that no name matches. The first match wins,
        // so the tests that recompose a reading from this number rely on names that differ.
        for (int number = 1; number <= kReferenceCount; ++number) {
            if (reference(number).name == face.texts.at(Box::selected)) {
                return number;
            }
        }
        return 0;
    }

    // Has to stand before the handlers: members are built in the order they are declared and
    // destroyed in reverse, so the face outlives the handlers that are given it.
    FakeFace face;
    Handlers handlers{face};
};

TEST_F(HandlersTest, SearchShowsAReadingAndLeavesQuestionAndFileName) {
    face.texts[Box::quest] = "Shall I?";
    face.texts[Box::sav] = "mine.txt";
    face.texts[Box::interp] = "my own edits";
    handlers.search_Click();
    // The pick is random, so the test cannot expect a fixed reading. It finds the number back from
    // the name shown and composes the same reading again to compare.
    const int number = shown_reference();
    // Stops the test here on no match, so that compose_reading is not called with 0.
    ASSERT_NE(number, 0) << face.texts[Box::selected];
    EXPECT_EQ(face.texts[Box::interp], compose_reading(number, std::nullopt).interpretation);
    EXPECT_EQ(face.texts[Box::quest], "Shall I?");
    EXPECT_EQ(face.texts[Box::sav], "mine.txt");
    EXPECT_TRUE(face.shown.empty());
}

TEST_F(HandlersTest, OptionIndexChoosesTheCategory) {
    const std::pair<short, const char*> options[] = {{1, "LOVE"}, {2, "MONEY"}, {3, "ACTION"},
                                                     {4, "HOPE"}, {5, "TRUTH"}, {6, "OUTCOME"}};
    // Until an option is clicked there is no category, which is the case the search test above
    // covers with nullopt.
    EXPECT_FALSE(handlers.current_category());
    for (auto [index, category] : options) {
        SCOPED_TRACE(category);
        handlers.op_Click(index);
        EXPECT_EQ(handlers.current_category(), category);
        // Each search may show another reference, so the number is looked up again after it and
        // not kept from one round to the next.
        handlers.search_Click();
        EXPECT_EQ(face.texts[Box::interp],
                  compose_reading(shown_reference(), category).interpretation);
    }
}

TEST_F(HandlersTest, ChoosingACategoryShowsFromTheNextReadingOn) {
    handlers.search_Click();
    // A copy, since the next search overwrites the box.
    const std::string shown = face.texts[Box::interp];
    handlers.op_Click(4);
    EXPECT_EQ(face.texts[Box::interp], shown);
    handlers.search_Click();
    EXPECT_EQ(face.texts[Box::interp], compose_reading(shown_reference(), "HOPE").interpretation);
}

TEST_F(HandlersTest, SaveAppendsTheBoxesAsTheyStand) {
    face.texts[Box::quest] = "Will I find\r\nlove?";
    face.texts[Box::interp] = "edited \xC3\xA9\r\n";
    handlers.sv_Click();
    handlers.sv_Click();
    // A record is the question, a line end, an empty line, the interpretation and a line end. Line
    // breaks inside the boxes are kept, so the one typed after the interpretation and the record's
    // own make two at the end.
    const std::string record =
        in_file_encoding("Will I find\r\nlove?\r\n\r\nedited \xC3\xA9\r\n\r\n");
    // Two saves give two records with nothing between them, which shows that the second was
    // appended and did not replace the first.
    EXPECT_EQ(read_file("save.txt"), record + record);
    EXPECT_TRUE(face.shown.empty());
}

TEST_F(HandlersTest, SaveUsesTheNameAsTyped) {
    face.texts[Box::sav] = "journal \xC3\xA9";
    handlers.sv_Click();
    // The u8 literal makes the path from UTF-8 on either system, so this finds the file by its
    // real name, with no extension added. Both text boxes are empty, which leaves just the
    // record's three line ends.
    EXPECT_EQ(read_file(fs::path(u8"journal \u00e9")), "\r\n\r\n\r\n");
}

// Whatever fails, the report is a warning and every text and the category
// stay as they were.
TEST_F(HandlersTest, FailedSaveWarnsAndKeepsEverything) {
    fs::create_directory("folder");
    // Option 5 is TRUTH, the category expected after every failure below. The search then fills
    // the name and reading boxes, so that a failed save has something to lose.
    handlers.op_Click(5);
    handlers.search_Click();
    face.texts[Box::quest] = "Q";
    const struct {
        const char* label;
        const char* file;
        bool fail_reading;
        // Just the start of the report is compared, as the reason after it may be worded by the
        // system.
        const char* report_start;
    } failures[] = {
        {"a directory", "folder", false, "Could not save to \"folder\": "},
        {"a missing directory", "no/such/dir/save.txt", false,
         "Could not save to \"no/such/dir/save.txt\": "},
        {"a name pasted with its line end", "notes.txt\n", false,
         "Could not save to \"notes.txt<U+000A>\": The name holds a line break (U+000A)"},
        {"no memory", "save.txt", true,
         "The reading could not be saved: there is not enough memory."},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.label);
        // Emptied for each case, so that the count of one below means one report for this save.
        face.shown.clear();
        face.texts[Box::sav] = failure.file;
        // Taken once the case's file name is in its box, so the comparison also covers that name.
        const auto before = face.texts;
        face.fail_reading = failure.fail_reading;
        handlers.sv_Click();
        face.fail_reading = false;
        ASSERT_EQ(face.shown.size(), 1u);
        EXPECT_EQ(face.shown[0].title, "Tamsett's VELDRIM");
        EXPECT_EQ(face.shown[0].kind, Message::Kind::Warning);
        // With a start position of 0, rfind can match at the very beginning or not at all, so this
        // tests for a prefix without searching the whole text.
        EXPECT_EQ(face.shown[0].text.rfind(failure.report_start, 0), 0u) << face.shown[0].text;
        EXPECT_EQ(face.texts, before);
        EXPECT_EQ(handlers.current_category(), "TRUTH");
    }
    // The no-memory case was the one aimed at this name: reading the boxes failed before a file
    // was made.
    EXPECT_FALSE(fs::exists("save.txt"));
}

TEST_F(HandlersTest, MenuCommandsShowTheirNotes) {
    handlers.wh_Click();
    handlers.reg_Click();
    ASSERT_EQ(face.shown.size(), 2u);
    EXPECT_EQ(face.shown[0].title, "WHAT IS THIS?");
    EXPECT_EQ(face.shown[0].text,
              "This oracle is slightly different from others you may have seen. It randomly "
              "selects some element of astrology and reveals its properties so you can use it to "
              "answer your question. A general description is provided in the text box. Alter "
              "the text in any way you desire, and save it to any file you wish. I sincerely "
              "hope you enjoy this oracle and find it to be helpful.");
    // The payment note: 62 blanks, then the contact line the build was
    // given, whole: one line, with no control characters, that starts with
    // no blank of its own (which would pass for a 63rd).
    EXPECT_EQ(face.shown[1].title, "REGISTER");
    const std::string contact_line = CONFIGURED_CONTACT_LINE;
    EXPECT_EQ(face.shown[1].text, std::string(62, ' ') + contact_line);
    // An assertion and not an expectation, because front() on an empty string is undefined.
    ASSERT_FALSE(contact_line.empty());
    EXPECT_NE(contact_line.front(), ' ');
    // Taken as unsigned char, since bytes of 128 and above, as in UTF-8 letters, would be negative
    // in a signed char and count as below 32.
    EXPECT_TRUE(std::ranges::none_of(contact_line, [](unsigned char c) {
        return c < 32 || c == 127;
    })) << contact_line;
    for (const ShownMessage& message : face.shown) {
        EXPECT_EQ(message.kind, Message::Kind::Note);
    }
}

// Each command's Click, as the tables name it, runs its own handler.
TEST_F(HandlersTest, TablesNameTheHandlerEachClickRuns) {
    // Looks among the controls first and then the menu commands; a name in neither gives None.
    const auto click_of = [](std::string_view name) {
        for (const auto& control : layout::kControls) {
            if (control.name == name) {
                return control.click;
            }
        }
        for (const auto& command : layout::kMenuCommands) {
            if (command.name == name) {
                return command.click;
            }
        }
        return layout::Handler::None;
    };
    handlers.run(click_of("search"));
    EXPECT_NE(shown_reference(), 0);
    // A known short text in place of the random reading makes the saved bytes exact: an empty
    // question, its line end, the empty line, then x and a line end.
    face.texts[Box::interp] = "x";
    handlers.run(click_of("sv"));
    EXPECT_EQ(read_file("save.txt"), "\r\n\r\nx\r\n");
    handlers.run(click_of("wh"));
    handlers.run(click_of("reg"));
    ASSERT_EQ(face.shown.size(), 2u);
    EXPECT_EQ(face.shown[0].title, "WHAT IS THIS?");
    EXPECT_EQ(face.shown[1].title, "REGISTER");
    // The other controls must name no handler, so one wired to a click by mistake shows up here by
    // its name.
    for (const auto& control : layout::kControls) {
        if (control.name != "search" && control.name != "sv") {
            EXPECT_EQ(control.click, layout::Handler::None) << control.name;
        }
    }
}

}  // namespace
}  // namespace veldrim
