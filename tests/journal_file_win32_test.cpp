// The journal on Windows: the ANSI code page, failures the system reports in
// its own words, the NUL device and named pipes.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "journal/journal_file.h"
#include "journal/open_reason_win32.h"
#include "tests/journal_test_support.h"
#include "windows/win32_text.h"

namespace veldrim {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The reason a failed save gives, or nothing when it was reported as done.
std::string reason_of_save(const fs::path& file, const std::string& question) {
    try {
        append_reading(file, question, "I");
    } catch (const JournalError& error) {
        EXPECT_EQ(error.what(),
                  "Could not save to \"" + error.file_name() + "\": " + error.reason());
        return error.reason();
    }
    return "(saved)";
}

TEST_F(JournalTest, WritesBytesAsTheyAreWithCrLfUntouched) {
    write_file("save.txt", "Old\n\r");
    append_reading("save.txt", "a\r\nb\nc\r", "\n\r\n");
    EXPECT_EQ(read_file("save.txt"), "Old\n\ra\r\nb\nc\r\r\n\r\n\n\r\n\r\n");
}

struct CodePageCase {
    const char* label;
    unsigned code_page;          // the ANSI code page the save meets
    std::string question;        // UTF-8
    std::string interpretation;  // UTF-8
    std::string stored;          // the record in that code page, unless
    std::string refused = {};    // why the code page cannot hold it
};

void PrintTo(const CodePageCase& c, std::ostream* out) { *out << c.label; }

class JournalCodePageTest : public JournalTest, public ::testing::WithParamInterface<CodePageCase> {
  protected:
    void TearDown() override {
        use_ansi_code_page(0);
        JournalTest::TearDown();
    }
};

// Texts arrive as UTF-8 and are stored in the ANSI code page, whichever the
// system has. A character the code page lacks is refused, never stored as a
// stand-in such as "?", and the reason names the first such character and
// the text that holds it.
TEST_P(JournalCodePageTest, StoresTheTextInTheAnsiCodePage) {
    const CodePageCase& c = GetParam();
    use_ansi_code_page(c.code_page);
    write_file("save.txt", "Old\r\n");
    std::string reason = "(saved)";
    try {
        append_reading("save.txt", c.question, c.interpretation);
    } catch (const JournalError& error) {
        reason = error.reason();
    }
    if (c.refused.empty()) {
        EXPECT_EQ(reason, "(saved)");
        EXPECT_EQ(read_file("save.txt"), "Old\r\n" + c.stored);
    } else {
        EXPECT_EQ(reason, c.refused);
        EXPECT_EQ(read_file("save.txt"), "Old\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JournalCodePageTest,
    ::testing::Values(
        CodePageCase{"Ascii", 1252, "Will I travel?", "I", "Will I travel?\r\n\r\nI\r\n"},
        CodePageCase{"EAcute", 1252, "caf\xc3\xa9?", "\xc3\xa9", "caf\xe9?\r\n\r\n\xe9\r\n"},
        CodePageCase{"EuroSign", 1252, "\xe2\x82\xac 5", "I", "\x80 5\r\n\r\nI\r\n"},
        CodePageCase{"ODoubleAcute", 1252, "Gy\xc5\x91r?", "I", "",
                     "The question holds \"\xc5\x91\" (U+0151), which code page 1252 cannot "
                     "store"},
        CodePageCase{"CjkIdeograph", 1252, "\xe4\xb8\x80", "I", "",
                     "The question holds \"\xe4\xb8\x80\" (U+4E00), which code page 1252 cannot "
                     "store"},
        CodePageCase{"FirstOfSeveral", 1252, "caf\xc3\xa9 \xce\xa9 \xe4\xb8\x80", "I", "",
                     "The question holds \"\xce\xa9\" (U+03A9), which code page 1252 cannot "
                     "store"},
        CodePageCase{"BeyondSixteenBits", 1252, "a\xf0\x9f\x98\x80", "I", "",
                     "The question holds \"\xf0\x9f\x98\x80\" (U+1F600), which code page 1252 "
                     "cannot store"},
        CodePageCase{"Invisible", 1252,
                     "a\xe2\x80\x8b"
                     "b",
                     "I", "",
                     "The question holds \"\xe2\x80\x8b\" (U+200B), which code page 1252 cannot "
                     "store"},
        CodePageCase{"InTheInterpretation", 1252, "caf\xc3\xa9?", "KEYWORDS\r\n\xce\xa9", "",
                     "The interpretation holds \"\xce\xa9\" (U+03A9), which code page 1252 "
                     "cannot store"},
        CodePageCase{"InBoth", 1252, "\xe4\xb8\x80", "\xce\xa9", "",
                     "The question holds \"\xe4\xb8\x80\" (U+4E00), which code page 1252 cannot "
                     "store"},
        // UTF-8 as the code page stores every character as it came.
        CodePageCase{"Utf8", CP_UTF8, "caf\xc3\xa9 \xe4\xb8\x80 \xf0\x9f\x98\x80", "\xce\xa9",
                     "caf\xc3\xa9 \xe4\xb8\x80 \xf0\x9f\x98\x80\r\n\r\n\xce\xa9\r\n"},
        // Japanese: lead and trail bytes, and trail bytes that are a
        // backslash's, 0x5C, on their own.
        CodePageCase{"ShiftJis", 932, "\xe6\x97\xa5\xe6\x9c\xac\xe3\x82\xbd\xe8\xa1\xa8?", "I",
                     "\x93\xfa\x96\x7b\x83\x5c\x95\x5c?\r\n\r\nI\r\n"},
        CodePageCase{"ShiftJisLacksTheEuro", 932, "\xe6\x97\xa5", "\xe2\x82\xac", "",
                     "The interpretation holds \"\xe2\x82\xac\" (U+20AC), which code page 932 "
                     "cannot store"},
        CodePageCase{"ShiftJisLacksHangul", 932, "\xed\x95\x9c", "I", "",
                     "The question holds \"\xed\x95\x9c\" (U+D55C), which code page 932 cannot "
                     "store"},
        CodePageCase{"SimplifiedChinese", 936, "\xe4\xb8\xad\xe6\x96\x87", "I",
                     "\xd6\xd0\xce\xc4\r\n\r\nI\r\n"},
        CodePageCase{"SimplifiedChineseLacksThai", 936, "\xe4\xb8\xad\xe0\xb8\x81", "I", "",
                     "The question holds \"\xe0\xb8\x81\" (U+0E01), which code page 936 cannot "
                     "store"},
        CodePageCase{"Cyrillic", 1251, "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82", "I",
                     "\xcf\xf0\xe8\xe2\xe5\xf2\r\n\r\nI\r\n"},
        CodePageCase{"CyrillicLacksEAcute", 1251, "caf\xc3\xa9", "I", "",
                     "The question holds \"\xc3\xa9\" (U+00E9), which code page 1251 cannot "
                     "store"},
        CodePageCase{"Greek", 1253, "\xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1", "I",
                     "\xd9\xec\xdd\xe3\xe1\r\n\r\nI\r\n"},
        CodePageCase{"GreekLacksCyrillic", 1253, "\xd0\x96", "I", "",
                     "The question holds \"\xd0\x96\" (U+0416), which code page 1253 cannot "
                     "store"},
        CodePageCase{"Turkish", 1254, "\xc4\x9e\xc4\xb1\xc5\x9f", "I", "\xd0\xfd\xfe\r\n\r\nI\r\n"},
        CodePageCase{"TurkishLacksOmega", 1254, "\xce\xa9", "I", "",
                     "The question holds \"\xce\xa9\" (U+03A9), which code page 1254 cannot "
                     "store"},
        CodePageCase{"Hebrew", 1255, "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d", "I",
                     "\xf9\xec\xe5\xed\r\n\r\nI\r\n"},
        CodePageCase{"HebrewLacksEAcute", 1255, "\xd7\xa9", "caf\xc3\xa9", "",
                     "The interpretation holds \"\xc3\xa9\" (U+00E9), which code page 1255 "
                     "cannot store"}),
    [](const ::testing::TestParamInfo<CodePageCase>& info) { return info.param.label; });

TEST_F(JournalTest, RefusesTextThatIsNotUtf8) {
    EXPECT_EQ(reason_of_save("save.txt", "caf\xe9"), "The text is not valid UTF-8");
    EXPECT_FALSE(fs::exists("save.txt"));
}

struct FaultCase {
    const char* label;
    std::wstring file;
    const char* reason;
    bool needs_read_only_enforced = false;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.label; }

// The scene each failing save meets: a directory and a read-only journal.
class JournalFaultTest : public JournalTest, public ::testing::WithParamInterface<FaultCase> {
  protected:
    void SetUp() override {
        JournalTest::SetUp();
        make_failing_scene();
        ASSERT_TRUE(SetFileAttributesW(L"locked.txt", FILE_ATTRIBUTE_READONLY));
        // Wine keeps the mark as the Unix mode, which root may write through.
        const HANDLE probe = CreateFileW(L"locked.txt", FILE_APPEND_DATA, 0, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr);
        read_only_enforced_ = probe == INVALID_HANDLE_VALUE;
        if (!read_only_enforced_) {
            CloseHandle(probe);
        }
    }

    void TearDown() override {
        SetFileAttributesW(L"locked.txt", FILE_ATTRIBUTE_NORMAL);
        JournalTest::TearDown();
    }

    bool read_only_enforced_ = false;
};

TEST_P(JournalFaultTest, ReportsTheReasonAndChangesNothing) {
    const FaultCase& c = GetParam();
    if (c.needs_read_only_enforced && !read_only_enforced_) {
        GTEST_SKIP() << "this system lets the read-only file be written";
    }
    const auto before = snapshot(c.file);
    const long handles = open_handle_count();
    try {
        append_reading(c.file, "Q", "I");
        ADD_FAILURE() << "the save was reported as done";
    } catch (const JournalError& error) {
        EXPECT_EQ(error.file_name(), to_utf8(c.file));
        EXPECT_EQ(error.reason(), c.reason);
    }
    EXPECT_EQ(open_handle_count(), handles);
    EXPECT_EQ(snapshot(c.file), before);
}

constexpr const char* kStream =
    "A \":\" anywhere but just after a drive letter names a hidden stream inside a file, which "
    "no folder window or editor shows";
constexpr const char* kTooLong = "The name is too long for Windows";

INSTANTIATE_TEST_SUITE_P(
    Faults, JournalFaultTest,
    ::testing::Values(
        FaultCase{"EmptyName", L"", "Type a name for the journal file"},
        // The system answers that access is denied, or that the path is
        // not found; what is wrong differs with what the name holds.
        FaultCase{"Directory", L"folder", "It is a folder, not a file"},
        FaultCase{"DirectoryWithBackslash", L"folder\\", "It is a folder, not a file"},
        FaultCase{"DirectoryWithSlash", L"folder/", "It is a folder, not a file"},
        FaultCase{"DriveRoot", L"C:\\", "It is a folder, not a file"},
        FaultCase{"NothingOfThatNameWithBackslash", L"newdir\\",
                  "A name ending in \"\\\" names a folder, and there is no folder of that "
                  "name; leave out the \"\\\" to save to a new file"},
        FaultCase{"NothingOfThatNameWithSlash", L"newdir/",
                  "A name ending in \"/\" names a folder, and there is no folder of that name; "
                  "leave out the \"/\" to save to a new file"},
        FaultCase{"FileWithBackslash", L"locked.txt\\",
                  "The \"\\\" at the end asks for a folder, but this name is a file's; leave "
                  "out the \"\\\" to add to that file"},
        FaultCase{"MissingDirectory", L"no\\such\\dir\\save.txt",
                  "A folder in the name does not exist"},
        FaultCase{"ReadOnlyFile", L"locked.txt", "This user may not write to that file or folder",
                  true},
        FaultCase{"PipeNobodyServes", L"\\\\.\\pipe\\veldrim-journal-none",
                  "Nothing goes by that name"},
        // NTFS and FAT refuse these in a name.
        FaultCase{"QuestionMark", L"what?.txt",
                  "This drive does not allow the character \"?\" in a name"},
        FaultCase{"Bar", L"folder\\a|b.txt",
                  "This drive does not allow the character \"|\" in a name"},
        // A part longer than the file system holds.
        FaultCase{"PartTooLong", std::wstring(300, L'a') + L".txt", kTooLong},
        FaultCase{"PartTooLongInAFolder", L"folder\\" + std::wstring(256, L'a'), kTooLong},
        // What Windows would send to a device, or into a file's hidden stream.
        FaultCase{"Nul", L"NUL",
                  "Windows keeps the name NUL for a device, with any extension, so the text "
                  "would not reach a file"},
        FaultCase{"NulWithExtension", L"nul.txt",
                  "Windows keeps the name NUL for a device, with any extension, so the text "
                  "would not reach a file"},
        FaultCase{"Com1", L"COM1",
                  "Windows keeps the name COM1 for a device, with any extension, so the text "
                  "would not reach a file"},
        FaultCase{"AuxWithExtension", L"Aux.txt",
                  "Windows keeps the name AUX for a device, with any extension, so the text "
                  "would not reach a file"},
        FaultCase{"ConWithTrailingSpace", L"con ",
                  "Windows keeps the name CON for a device, with any extension, so the text "
                  "would not reach a file"},
        FaultCase{"PrnWithTrailingDots", L"prn..",
                  "Windows keeps the name PRN for a device, with any extension, so the text "
                  "would not reach a file"},
        FaultCase{"SpaceBeforeTheExtension", L"nul .txt",
                  "Windows keeps the name NUL for a device, with any extension, so the text "
                  "would not reach a file"},
        FaultCase{"Lpt9WithTwoExtensions", L"lPt9.tar.gz",
                  "Windows keeps the name LPT9 for a device, with any extension, so the text "
                  "would not reach a file"},
        FaultCase{"ComSuperscriptOne", L"COM\u00b9",
                  "Windows keeps the name COM\xc2\xb9 for a device, with any extension, so the "
                  "text would not reach a file"},
        FaultCase{"LptSuperscriptThree", L"lpt\u00b3.log",
                  "Windows keeps the name LPT\xc2\xb3 for a device, with any extension, so the "
                  "text would not reach a file"},
        FaultCase{"DeviceInAFolder", L"folder\\nul.txt",
                  "Windows keeps the name NUL for a device, with any extension, so the text "
                  "would not reach a file"},
        FaultCase{"DeviceAfterASlash", L"folder/Com3",
                  "Windows keeps the name COM3 for a device, with any extension, so the text "
                  "would not reach a file"},
        FaultCase{"DeviceAfterADrive", L"C:aux",
                  "Windows keeps the name AUX for a device, with any extension, so the text "
                  "would not reach a file"},
        FaultCase{"HiddenStream", L"notes.txt:hidden", kStream},
        FaultCase{"StreamOfTheFileItself", L"locked.txt::$DATA", kStream},
        FaultCase{"StreamAfterADrive", L"C:\\notes.txt:hidden", kStream},
        FaultCase{"StreamAfterALongPathsPrefix", L"\\\\?\\C:\\notes.txt:hidden", kStream},
        FaultCase{"ColonFirst", L":notes", kStream},
        FaultCase{"ColonAfterADigit", L"1:\\notes.txt", kStream}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.label; });

// Names close to a device's or a drive's that Windows takes for plain files.
TEST_F(JournalTest, NamesLikeADevicesAreFiles) {
    const std::wstring here = fs::current_path().native();
    for (const std::wstring& name :
         {L"COM0"s, L"COM10"s, L"LPT"s, L"CONSOLE.txt"s, L"nul_notes.txt"s, L"notes.nul"s,
          L"auxiliary"s, L"NUL-1.txt"s, here + L"\\save.txt"s, L"\\\\?\\" + here + L"\\long.txt"}) {
        SCOPED_TRACE(to_utf8(name));
        EXPECT_EQ(reason_of_save(name, "Q"), "(saved)");
        EXPECT_EQ(read_file(name), "Q\r\n\r\nI\r\n");
    }
}

// What a system without long paths enabled answers for a name too long for
// it, which wine, without that limit, never answers.
TEST_F(JournalTest, NameTooLongIsSaidSo) {
    const std::wstring long_name = std::wstring(150, L'a') + L"\\" + std::wstring(150, L'b');
    const struct {
        const char* label;
        std::wstring name;
        DWORD code;
        std::string reason;
    } cases[] = {
        {"the system says so", L"save.txt", ERROR_FILENAME_EXCED_RANGE, kTooLong},
        {"path not found", long_name, ERROR_PATH_NOT_FOUND, kTooLong},
        {"invalid name", long_name, ERROR_INVALID_NAME, kTooLong},
        {"short, path not found", L"no\\save.txt", ERROR_PATH_NOT_FOUND,
         "A folder in the name does not exist"},
        {"long, but refused for another reason", long_name, ERROR_ACCESS_DENIED,
         "This user may not write to that file or folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(open_failure_reason(c.name, c.code), c.reason);
    }
}

// "Q:\x.txt" where there is no drive Q:, which the system calls a path not
// found.
TEST_F(JournalTest, MissingDriveIsNamed) {
    const DWORD drives = GetLogicalDrives();
    char letter = 0;
    for (char candidate = 'Z'; candidate >= 'D' && letter == 0; --candidate) {
        if ((drives & (1u << (candidate - 'A'))) == 0) {
            letter = candidate;
        }
    }
    ASSERT_NE(letter, 0) << "every drive letter is taken";
    for (const std::string& name : {std::string(1, letter) + ":\\x.txt",
                                    std::string(1, char(letter + 'a' - 'A')) + ":x.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(reason_of_save(to_wide(name), "Q"), "There is no drive "s + letter + ":");
    }
}

// A real disk that fills in the middle of a record: a tmpfs of 64 KiB that
// wine_small_disk_test.sh mounts and names in VELDRIM_SMALL_DISK.
class JournalSmallDiskTest : public JournalTest {
  protected:
    void SetUp() override {
        JournalTest::SetUp();
        wchar_t folder[MAX_PATH];
        const DWORD size = GetEnvironmentVariableW(L"VELDRIM_SMALL_DISK", folder, MAX_PATH);
        if (size == 0 || size >= MAX_PATH) {
            GTEST_SKIP() << "wine_small_disk_test.sh runs this on a small disk of its own";
        }
        disk_ = folder;
        for (const fs::directory_entry& entry : fs::directory_iterator(disk_)) {
            fs::remove_all(entry.path());
        }
    }

    fs::path disk_;
};

TEST_F(JournalSmallDiskTest, RecordThatDoesNotFitLeavesTheJournalAsItWas) {
    const std::string journal = "Old?\r\n\r\n" + std::string(40'000, '\xe9') + "\r\n.";
    const fs::path file = disk_ / "save.txt";
    write_file(file, journal);
    ASSERT_EQ(read_file(file).size(), 40'011u);
    EXPECT_EQ(reason_of_save(file, accented(40'000)),
              "The disk is full. The reading was not saved, and the file is unchanged");
    expect_bytes(file, journal);
    EXPECT_EQ(names_in(disk_), std::vector<fs::path>{"save.txt"});

    // A record that fits begins right after the journal's last byte.
    EXPECT_EQ(reason_of_save(file, "Q"), "(saved)");
    expect_bytes(file, journal + "Q\r\n\r\nI\r\n");
}

TEST_F(JournalSmallDiskTest, NewFileOnAFullDiskIsNotLeftBehind) {
    const std::string filler((64 << 10) + 1, 'x');
    write_file(disk_ / "filler", filler);  // as much of it as fits
    const std::string filled = read_file(disk_ / "filler");
    ASSERT_LT(filled.size(), filler.size()) << "the disk did not fill";
    EXPECT_EQ(reason_of_save(disk_ / "new.txt", "Q"),
              "The disk is full. The reading was not saved, and no file was left behind");
    EXPECT_EQ(names_in(disk_), std::vector<fs::path>{"filler"});
    expect_bytes(disk_ / "filler", filled);
}

// Wine 8 appends by moving to the end and then writing, two steps another
// writer can come between, so there records do get mixed.
bool under_wine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// Each save opens its own handle, so threads stand in for programs here.
TEST_F(JournalTest, ConcurrentThreadsNeverInterleave) {
    if (under_wine()) {
        GTEST_SKIP() << "wine does not append atomically";
    }
    constexpr int kThreads = 4;
    std::vector<std::thread> threads;
    std::vector<int> failed(kThreads, 0);
    for (int writer = 0; writer < kThreads; ++writer) {
        threads.emplace_back([writer, &failed] {
            try {
                append_records_of(writer);
            } catch (const JournalError&) {
                failed[writer] = 1;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failed, std::vector<int>(kThreads, 0));
    expect_whole_records(read_file("shared.txt"), kThreads);
}

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using OwnedHandle = std::unique_ptr<void, HandleCloser>;

// A pipe's client needs write access that FILE_APPEND_DATA does not carry, so
// a save to a pipe is refused before it writes, rather than waiting on the
// reader.
TEST_F(JournalTest, PipeIsRefusedAtOnce) {
    const std::wstring name =
        L"\\\\.\\pipe\\veldrim-journal-" + std::to_wstring(GetCurrentProcessId());
    const OwnedHandle server(CreateNamedPipeW(name.c_str(), PIPE_ACCESS_INBOUND,
                                              PIPE_TYPE_BYTE | PIPE_NOWAIT, 1, 4096, 4096, 0,
                                              nullptr));
    ASSERT_NE(server.get(), INVALID_HANDLE_VALUE) << GetLastError();
    EXPECT_EQ(reason_of_save(name, std::string(4 << 20, 'Q')),
              "It is a pipe, which the journal cannot write to");
    char received[64];
    DWORD size = 0;
    EXPECT_FALSE(ReadFile(server.get(), received, sizeof received, &size, nullptr) && size > 0);
}

}  // namespace
}  // namespace veldrim
