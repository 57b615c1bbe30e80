/*
 * Turns an errno value into a sentence for the user by scanning a fixed table from the top: the
 * first row with that code gives the text, and a code in no row is worded by its number.
 */
#include <cerrno>

#include "journal/error_words.h"
#include "journal/journal_record.h"

namespace veldrim {
namespace {

struct Words {
    int code;
    std::string_view words;
};

// ENOENT can speak of a folder because opening for a save creates a missing file, so what is
// missing is normally a folder on the way to it. A code listed twice would only ever give its
// first row's words.
constexpr Words kWords[] = {
    {EACCES, words::kDenied},
    {EPERM, words::kDenied},
    {ENOENT, words::kNoFolder},
    {EISDIR, reasons::kFolder},
    {ENOTDIR, "A part of the name before a \"/\" is a file, not a folder"},
    {ENOSPC, words::kDiskFull},
    {EDQUOT, words::kQuota},
    {EROFS, words::kReadOnly},
    {EIO, words::kDiskError},
    {EFBIG, words::kFileSizeLimit},
    {ENAMETOOLONG, "The name is too long for this system"},
    {ELOOP, "The name leads round a loop of symbolic links"},
    {ENOMEM, words::kNoMemory},
    {EMFILE, words::kTooManyOpen},
    {ENFILE, words::kTooManyOpen},
    {ETXTBSY, "The file is a program that is running"},
    {EBUSY, "The file or its device is busy"},
    {EPIPE, "The program reading from it stopped reading"},
    {ENXIO, "There is no device behind that name"},
    {ENODEV, "There is no device behind that name"},
    {EINVAL, words::kNameRefused},
    {EOPNOTSUPP, words::kNotSupported},
    {ESTALE, words::kNetwork},
    {ETIMEDOUT, words::kNetwork},
    {EHOSTUNREACH, words::kNetwork},
    {ENOTCONN, words::kNetwork},
    {EEXIST, "Another program made a file of that name meanwhile"},
};

}  // namespace

std::string error_words(unsigned long code) {
    for (const Words& row : kWords) {
        // The errno constants are positive ints, so the cast keeps their value and both sides
        // compare as unsigned.
        if (static_cast<unsigned long>(row.code) == code) {
            return std::string(row.words);
        }
    }
    return words::by_number(code);
}

}  // namespace veldrim
