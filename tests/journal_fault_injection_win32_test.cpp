// The Windows journal's failure paths that no real file reliably takes: the
// imports of WriteFile, FlushFileBuffers, SetFileInformationByHandle and
// CloseHandle are wrapped at link time (--wrap), each failing only while a
// test has armed it around one save.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "journal/journal_file.h"
#include "tests/journal_test_support.h"
#include "windows/win32_text.h"

namespace {

// What the wrapped calls do while armed; all zero is the real call alone.
struct Faults {
    bool armed = false;
    std::optional<DWORD> write_limit;  // bytes in all, after which WriteFile fails
    DWORD write_error = 0;             // how: with this error, or 0 by writing nothing
    DWORD write_chunk = 0;             // at most this many bytes a write, 0: any
    std::string other_first;           // another program appends this before the save
    std::string other_between;         // and this just after the save's first write
    DWORD flush_error = 0;             // FlushFileBuffers fails with this, having done nothing
    bool cut_fails = false;            // setting the end of the file fails
    bool remove_fails = false;         // marking the file for deletion fails
    DWORD close_error = 0;             // CloseHandle closes, then fails with this

    DWORD written = 0;
};

Faults faults;

}  // namespace

extern "C" {
extern decltype(&WriteFile) __real___imp_WriteFile;
extern decltype(&FlushFileBuffers) __real___imp_FlushFileBuffers;
extern decltype(&SetFileInformationByHandle) __real___imp_SetFileInformationByHandle;
extern decltype(&CloseHandle) __real___imp_CloseHandle;
}

namespace {

// Another program's append to the journal, through a handle of its own.
void append_as_another_program(std::string& bytes) {
    if (bytes.empty()) {
        return;
    }
    const HANDLE other = CreateFileW(L"save.txt", FILE_APPEND_DATA,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    if (other == INVALID_HANDLE_VALUE ||
        !__real___imp_WriteFile(other, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                                nullptr) ||
        written != bytes.size()) {
        std::abort();
    }
    __real___imp_CloseHandle(other);
    bytes.clear();
}

BOOL WINAPI write_file_faultily(HANDLE file, LPCVOID data, DWORD size, LPDWORD written,
                                LPOVERLAPPED overlapped) {
    if (!faults.armed) {
        return __real___imp_WriteFile(file, data, size, written, overlapped);
    }
    append_as_another_program(faults.other_first);
    if (faults.write_limit) {
        size = std::min(size, *faults.write_limit - faults.written);
        if (size == 0 && faults.write_error != 0) {
            SetLastError(faults.write_error);
            return FALSE;
        }
    }
    if (faults.write_chunk != 0) {
        size = std::min(size, faults.write_chunk);
    }
    const BOOL done = __real___imp_WriteFile(file, data, size, written, overlapped);
    const DWORD error = GetLastError();
    if (done && *written > 0) {
        faults.written += *written;
        append_as_another_program(faults.other_between);
    }
    SetLastError(error);
    return done;
}

BOOL WINAPI flush_faultily(HANDLE file) {
    if (faults.armed && faults.flush_error != 0) {
        SetLastError(faults.flush_error);
        return FALSE;
    }
    return __real___imp_FlushFileBuffers(file);
}

BOOL WINAPI set_information_faultily(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID data,
                                     DWORD size) {
    if (faults.armed && ((kind == FileEndOfFileInfo && faults.cut_fails) ||
                         (kind == FileDispositionInfo && faults.remove_fails))) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return __real___imp_SetFileInformationByHandle(file, kind, data, size);
}

BOOL WINAPI close_faultily(HANDLE handle) {
    const BOOL closed = __real___imp_CloseHandle(handle);
    if (closed && faults.armed && faults.close_error != 0) {
        SetLastError(faults.close_error);
        return FALSE;
    }
    return closed;
}

}  // namespace

extern "C" {
decltype(&WriteFile) __wrap___imp_WriteFile = write_file_faultily;
decltype(&FlushFileBuffers) __wrap___imp_FlushFileBuffers = flush_faultily;
decltype(&SetFileInformationByHandle) __wrap___imp_SetFileInformationByHandle =
    set_information_faultily;
decltype(&CloseHandle) __wrap___imp_CloseHandle = close_faultily;
}

namespace veldrim {
namespace {

using namespace std::string_literals;

// Arms the faults for one save and disarms them on every way out.
class Armed {
  public:
    explicit Armed(const Faults& plan) {
        faults = plan;
        faults.armed = true;
    }
    Armed(const Armed&) = delete;
    Armed& operator=(const Armed&) = delete;
    ~Armed() { faults.armed = false; }
};

constexpr const char* kOld = "Old?\r\n\r\nOld\r\n";

// What a failed save leaves, as the user reads it.
constexpr const char* kUnchanged = ". The reading was not saved, and the file is unchanged";
constexpr const char* kNoFile = ". The reading was not saved, and no file was left behind";
constexpr const char* kPart = ". Part of the reading was written";
constexpr const char* kDiskFull = "The disk is full";
constexpr const char* kDiskError = "The disk reported an error while writing";

struct InjectedCase {
    const char* label;
    std::optional<std::string> before;  // the journal's bytes, or none: no file yet
    Faults plan;
    const char* words;                      // that begin the reason; none: saved
    std::string leftover;                   // and what follows it
    std::optional<std::string> file_holds;  // afterwards; none: no file
};

void PrintTo(const InjectedCase& c, std::ostream* out) { *out << c.label; }

Faults plan(void (*set)(Faults&)) {
    Faults f;
    set(f);
    return f;
}

// Five bytes of the record, then the disk is full.
void part_then_full(Faults& f) {
    f.write_limit = 5;
    f.write_error = ERROR_DISK_FULL;
}

class JournalInjectedFaultTest : public JournalTest,
                                 public ::testing::WithParamInterface<InjectedCase> {};

TEST_P(JournalInjectedFaultTest, ReportsTheFirstFailureAndLeavesTheFileAsItWas) {
    const InjectedCase& c = GetParam();
    if (c.before) {
        write_file("save.txt", *c.before);
    }
    const long handles = open_handle_count();
    std::optional<std::string> reason;
    {
        const Armed armed(c.plan);
        try {
            append_reading("save.txt", "Question", "I");
        } catch (const JournalError& error) {
            reason = error.reason();
        }
    }
    if (c.words == nullptr) {
        EXPECT_EQ(reason, std::nullopt);
    } else {
        EXPECT_EQ(reason, c.words + c.leftover);
    }
    EXPECT_EQ(open_handle_count(), handles);
    if (c.file_holds) {
        EXPECT_EQ(read_file("save.txt"), *c.file_holds);
    } else {
        EXPECT_FALSE(std::filesystem::exists("save.txt"));
    }
}

// An append-only handle does not tell where its writes landed, so another
// program's append anywhere between the save's opening and its failure
// leaves the save's part in place.
INSTANTIATE_TEST_SUITE_P(
    Injected, JournalInjectedFaultTest,
    ::testing::Values(
        InjectedCase{"ShortWrites", kOld, plan([](Faults& f) { f.write_chunk = 3; }), nullptr, "",
                     kOld + "Question\r\n\r\nI\r\n"s},
        InjectedCase{"DiskFullAtOnce", kOld, plan([](Faults& f) {
                         f.write_limit = 0;
                         f.write_error = ERROR_DISK_FULL;
                     }),
                     kDiskFull, "", kOld},
        InjectedCase{"DiskFullAtOnceForANewFile", std::nullopt, plan([](Faults& f) {
                         f.write_limit = 0;
                         f.write_error = ERROR_DISK_FULL;
                     }),
                     kDiskFull, kNoFile, std::nullopt},
        InjectedCase{"DiskFullPartWay", kOld, plan(part_then_full), kDiskFull, kUnchanged, kOld},
        InjectedCase{"DiskFullPartWayIntoANewFile", std::nullopt, plan(part_then_full), kDiskFull,
                     kNoFile, std::nullopt},
        // An empty file that was there is the user's, and stays.
        InjectedCase{"DiskFullPartWayIntoAnEmptyFile", "", plan(part_then_full), kDiskFull,
                     kUnchanged, ""},
        InjectedCase{"DiskFullAfterAnotherProgramsAppend", kOld, plan([](Faults& f) {
                         part_then_full(f);
                         f.other_first = "Other\r\n";
                     }),
                     kDiskFull, kPart, kOld + "Other\r\nQuest"s},
        InjectedCase{"DiskFullWithAnotherProgramsAppendBetween", kOld, plan([](Faults& f) {
                         part_then_full(f);
                         f.other_between = "Other\r\n";
                     }),
                     kDiskFull, kPart, kOld + "QuestOther\r\n"s},
        InjectedCase{"DiskFullAndTheCutFails", kOld, plan([](Faults& f) {
                         part_then_full(f);
                         f.cut_fails = true;
                     }),
                     kDiskFull, kPart, kOld + "Quest"s},
        InjectedCase{"DiskFullAndTheNewFileCannotBeRemoved", std::nullopt, plan([](Faults& f) {
                         part_then_full(f);
                         f.remove_fails = true;
                     }),
                     kDiskFull, ". The reading was not saved; the file it made is left empty", ""},
        // The record is whole in the file but perhaps not in storage.
        InjectedCase{"FlushFails", kOld, plan([](Faults& f) { f.flush_error = ERROR_IO_DEVICE; }),
                     kDiskError, kUnchanged, kOld},
        InjectedCase{"FlushFailsForANewFile", std::nullopt,
                     plan([](Faults& f) { f.flush_error = ERROR_IO_DEVICE; }), kDiskError, kNoFile,
                     std::nullopt},
        InjectedCase{"CloseFails", kOld, plan([](Faults& f) { f.close_error = ERROR_DISK_FULL; }),
                     kDiskFull, ". The reading may have been written all the same",
                     kOld + "Question\r\n\r\nI\r\n"s},
        InjectedCase{"FlushAndCloseFail", std::nullopt, plan([](Faults& f) {
                         f.flush_error = ERROR_IO_DEVICE;
                         f.close_error = ERROR_DISK_FULL;
                     }),
                     kDiskError, kNoFile, std::nullopt}),
    [](const ::testing::TestParamInfo<InjectedCase>& info) { return info.param.label; });

}  // namespace
}  // namespace veldrim
