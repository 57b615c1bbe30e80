// The program's own words for the errors the system reports by code (errno
// on Linux, a Win32 error code on Windows): never the system's text, which
// comes in the user's language and encoding, inside an English sentence.
#pragma once

#include <string>
#include <string_view>

namespace veldrim {

// The words for `code`; a code without words of its own is given by number.
std::string error_words(unsigned long code);

// Words that both platforms' tables share, so that the same failure reads
// the same everywhere.
namespace words {
inline constexpr std::string_view kDenied = "This user may not write to that file or folder";
inline constexpr std::string_view kNoFolder = "A folder in the name does not exist";
inline constexpr std::string_view kDiskFull = "The disk is full";
inline constexpr std::string_view kQuota = "The user's share of the disk is used up";
inline constexpr std::string_view kReadOnly = "The disk is read-only";
inline constexpr std::string_view kDiskError = "The disk reported an error while writing";
inline constexpr std::string_view kNoMemory = "There is not enough memory";
inline constexpr std::string_view kTooManyOpen = "Too many files are open";
inline constexpr std::string_view kBusy = "Another program holds the file locked";
inline constexpr std::string_view kNameRefused = "The system does not accept this name";
inline constexpr std::string_view kNetwork = "The network folder stopped answering";
inline constexpr std::string_view kNotSupported = "This drive does not support appending to it";
inline constexpr std::string_view kFileSizeLimit =
    "The file would pass this system's file-size limit";
// For a code that has no words of its own.
std::string by_number(unsigned long code);
}  // namespace words

}  // namespace veldrim
