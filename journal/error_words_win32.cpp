/*
 * Finds the sentence for a Win32 error code in a fixed table, or words the code by its number when
 * no row has it. These codes are not errno values, and the same number differs between the two: 5
 * is ERROR_ACCESS_DENIED here but EIO on Linux.
 */
#include <windows.h>

#include "journal/error_words.h"
#include "journal/journal_record.h"

namespace veldrim {
namespace {

// ERROR_DISK_QUOTA_EXCEEDED, which mingw-w64's headers lack.
constexpr DWORD kDiskQuotaExceeded = 1295;

struct Words {
    DWORD code;
    std::string_view words;
};

// Windows tells a missing folder (3) from a missing file (2), so each has its own row. Codes for
// one condition share a text: 39 and 112 both give kDiskFull.
constexpr Words kWords[] = {
    {ERROR_ACCESS_DENIED, words::kDenied},
    {ERROR_PATH_NOT_FOUND, words::kNoFolder},
    {ERROR_FILE_NOT_FOUND, "Nothing goes by that name"},
    {ERROR_DIRECTORY, "A part of the name before a \"\\\" is a file, not a folder"},
    {ERROR_DISK_FULL, words::kDiskFull},
    {ERROR_HANDLE_DISK_FULL, words::kDiskFull},
    {kDiskQuotaExceeded, words::kQuota},
    {ERROR_WRITE_PROTECT, words::kReadOnly},
    {ERROR_IO_DEVICE, words::kDiskError},
    {ERROR_WRITE_FAULT, words::kDiskError},
    {ERROR_CRC, words::kDiskError},
    {ERROR_FILE_TOO_LARGE, words::kFileSizeLimit},
    {ERROR_NOT_ENOUGH_MEMORY, words::kNoMemory},
    {ERROR_OUTOFMEMORY, words::kNoMemory},
    {ERROR_TOO_MANY_OPEN_FILES, words::kTooManyOpen},
    {ERROR_SHARING_VIOLATION, words::kBusy},
    {ERROR_LOCK_VIOLATION, words::kBusy},
    {ERROR_INVALID_NAME, words::kNameRefused},
    {ERROR_BAD_PATHNAME, words::kNameRefused},
    {ERROR_NOT_READY, "The drive is not ready: it may have no disk in it"},
    {ERROR_NOT_SUPPORTED, words::kNotSupported},
    {ERROR_BAD_NETPATH, words::kNetwork},
    {ERROR_NETNAME_DELETED, words::kNetwork},
    {ERROR_UNEXP_NET_ERR, words::kNetwork},
    {ERROR_SEM_TIMEOUT, words::kNetwork},
};

}  // namespace

std::string error_words(unsigned long code) {
    for (const Words& row : kWords) {
        if (row.code == code) {
            return std::string(row.words);
        }
    }
    // Code 0, which means success, has no row and ends here too.
    return words::by_number(code);
}

}  // namespace veldrim
