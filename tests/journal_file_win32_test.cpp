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
#include "journal/win32_text.h"
#include "tests/journal_test_support.h"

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

TEST_F(JournalTest, WritesBytesAsTheyAreWithCrLfUntouched) {
    write_file("save.txt", "Old\n\r");
    append_reading("save.txt", "a\r\nb\nc\r", "\n\r\n");
    EXPECT_EQ(read_file("save.txt"), "Old\n\ra\r\nb\nc\r\r\n\r\n\n\r\n\r\n");
}

struct CodePageCase {
    const char* label;
    std::string question;  // UTF-8
    std::string in_1252;   // the record's question as code page 1252 holds it
    bool storable_in_1252;
};

void PrintTo(const CodePageCase& c, std::ostream* out) { *out << c.label; }

class JournalCodePageTest : public JournalTest,
                            public ::testing::WithParamInterface<CodePageCase> {};

// Texts arrive as UTF-8 and are stored in the ANSI code page. A character the
// code page lacks is refused, never stored as a stand-in such as "?".
TEST_P(JournalCodePageTest, StoresTheTextInTheAnsiCodePage) {
    const CodePageCase& c = GetParam();
    const UINT code_page = GetACP();
    if (code_page != 1252 && code_page != CP_UTF8) {
        GTEST_SKIP() << "the cases are written for code pages 1252 and UTF-8, not " << code_page;
    }
    write_file("save.txt", "Old\r\n");
    const std::string reason = reason_of_save("save.txt", c.question);
    if (code_page == CP_UTF8) {
        EXPECT_EQ(reason, "(saved)");
        EXPECT_EQ(read_file("save.txt"), "Old\r\n" + c.question + "\r\n\r\nI\r\n");
    } else if (c.storable_in_1252) {
        EXPECT_EQ(reason, "(saved)");
        EXPECT_EQ(read_file("save.txt"), "Old\r\n" + c.in_1252 + "\r\n\r\nI\r\n");
    } else {
        EXPECT_EQ(reason,
                  "The text holds characters that the system's code page (1252) cannot "
                  "store");
        EXPECT_EQ(read_file("save.txt"), "Old\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JournalCodePageTest,
    ::testing::Values(CodePageCase{"Ascii", "Will I travel?", "Will I travel?", true},
                      CodePageCase{"EAcute", "caf\xc3\xa9?", "caf\xe9?", true},
                      CodePageCase{"EuroSign", "\xe2\x82\xac 5", "\x80 5", true},
                      CodePageCase{"ODoubleAcute", "Gy\xc5\x91r?", "", false},
                      CodePageCase{"CjkIdeograph", "\xe4\xb8\x80", "", false}),
    [](const ::testing::TestParamInfo<CodePageCase>& info) { return info.param.label; });

TEST_F(JournalTest, RefusesTextThatIsNotUtf8) {
    EXPECT_EQ(reason_of_save("save.txt", "caf\xe9"), "The text is not valid UTF-8");
    EXPECT_FALSE(fs::exists("save.txt"));
}

struct FaultCase {
    const char* label;
    const wchar_t* file;
    DWORD code;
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

TEST_P(JournalFaultTest, ReportsTheSystemsReasonAndChangesNothing) {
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
        EXPECT_EQ(error.reason(), system_reason(c.code));
    }
    EXPECT_EQ(open_handle_count(), handles);
    EXPECT_EQ(snapshot(c.file), before);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, JournalFaultTest,
    ::testing::Values(
        FaultCase{"EmptyName", L"", ERROR_PATH_NOT_FOUND},
        FaultCase{"Directory", L"folder", ERROR_ACCESS_DENIED},
        FaultCase{"MissingDirectory", L"no\\such\\dir\\save.txt", ERROR_PATH_NOT_FOUND},
        FaultCase{"ReadOnlyFile", L"locked.txt", ERROR_ACCESS_DENIED, true},
        FaultCase{"PipeNobodyServes", L"\\\\.\\pipe\\veldrim-journal-none", ERROR_FILE_NOT_FOUND}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.label; });

TEST_F(JournalTest, SavesToTheNulDevice) { EXPECT_EQ(reason_of_save("NUL", "Q"), "(saved)"); }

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
