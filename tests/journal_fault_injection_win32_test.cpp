// The shim of the journal's fault table on Windows: the imports of
// WriteFile, FlushFileBuffers, SetFileInformationByHandle and CloseHandle are
// wrapped at link time (--wrap), each failing only while a test has armed it
// around one save.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "journal/journal_file.h"
#include "tests/journal_fault_cases.h"
#include "tests/journal_test_support.h"
#include "windows/win32_text.h"

namespace {

// The plan armed, with its failures as Windows' error codes, and what the
// save has written so far.
struct Faults {
    bool armed = false;
    veldrim::FaultPlan plan;
    DWORD write_error = 0;
    DWORD flush_error = 0;
    DWORD close_error = 0;
    std::size_t written = 0;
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
    append_as_another_program(faults.plan.other_first);
    if (faults.plan.write_limit) {
        size = static_cast<DWORD>(
            std::min<std::size_t>(size, *faults.plan.write_limit - faults.written));
        if (size == 0 && faults.write_error != 0) {
            SetLastError(faults.write_error);
            return FALSE;
        }
    }
    if (faults.plan.write_chunk != 0) {
        size = static_cast<DWORD>(std::min<std::size_t>(size, faults.plan.write_chunk));
    }
    const BOOL done = __real___imp_WriteFile(file, data, size, written, overlapped);
    const DWORD error = GetLastError();
    if (done && *written > 0) {
        faults.written += *written;
        append_as_another_program(faults.plan.other_between);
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
    if (faults.armed && ((kind == FileEndOfFileInfo && faults.plan.cut_fails) ||
                         (kind == FileDispositionInfo && faults.plan.remove_fails))) {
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

DWORD error_of(Failure failure) {
    switch (failure) {
        case Failure::None:
            return 0;
        case Failure::DiskFull:
            return ERROR_DISK_FULL;
        case Failure::DiskError:
            return ERROR_IO_DEVICE;
        case Failure::FileSizeLimit:
            return ERROR_FILE_TOO_LARGE;
    }
    return 0;
}

void arm(const FaultPlan& plan) {
    faults = Faults{};
    faults.plan = plan;
    faults.write_error = error_of(plan.write_failure);
    faults.flush_error = error_of(plan.flush_failure);
    faults.close_error = error_of(plan.close_failure);
    faults.armed = true;
}

void disarm() { faults.armed = false; }

// The undo closes handles of its own, which the shim cannot tell apart.
std::optional<int> journal_closes() { return std::nullopt; }

namespace {

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(Shared, JournalInjectedFaultTest,
                         ::testing::ValuesIn(shared_fault_cases()),
                         [](const ::testing::TestParamInfo<InjectedCase>& info) {
                             return info.param.label;
                         });

// An append-only handle does not tell where its writes landed, so another
// program's append anywhere between the save's opening and its failure
// leaves the save's part in place.
INSTANTIATE_TEST_SUITE_P(Windows, JournalInjectedFaultTest,
                         ::testing::Values(InjectedCase{
                             "DiskFullAfterAnotherProgramsAppend", kOld, plan([](FaultPlan& f) {
                                 part_then_full(f);
                                 f.other_first = "Other\r\n";
                             }),
                             kDiskFull + std::string(kPart), kOld + "Other\r\nQuest"s}),
                         [](const ::testing::TestParamInfo<InjectedCase>& info) {
                             return info.param.label;
                         });

}  // namespace
}  // namespace veldrim
