#include "journal/open_reason_posix.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "journal/journal_core.h"
#include "journal/journal_record.h"

namespace veldrim {
namespace {

NameKind kind_of(const std::string& name) {
    if (name.empty()) {
        return NameKind::Folder;  // all slashes: the root
    }
    struct stat status;
    if (::stat(name.c_str(), &status) == 0) {
        return S_ISDIR(status.st_mode) ? NameKind::Folder : NameKind::Other;
    }
    return errno == ENOENT ? NameKind::Missing : NameKind::Unknown;
}

// A shell reads "~/notes.txt" or "~anna/notes.txt" as a home folder's file;
// the system reads it as a folder named "~" or "~anna" in the working one.
bool starts_with_home_shorthand(const std::string& name) {
    return name.starts_with('~') && name.find('/') != std::string::npos;
}

}  // namespace

std::string open_failure_reason(const std::filesystem::path& file, int error) {
    const std::string& name = file.native();
    // Opening a FIFO without blocking answers ENXIO when nobody reads it,
    // which the system words as "No such device or address".
    if (error == ENXIO) {
        struct stat status;
        if (::stat(name.c_str(), &status) == 0 && S_ISFIFO(status.st_mode)) {
            return "No program is reading from it";
        }
    }
    // The system answers "Is a directory" for any name ending in "/", whether
    // a folder, a file or nothing at all goes by that name.
    if (name.size() > 1 && name.ends_with('/')) {
        const std::string bare = name.substr(0, name.find_last_not_of('/') + 1);
        if (std::string reason = trailing_separator_reason('/', kind_of(bare)); !reason.empty()) {
            return reason;
        }
    }
    switch (error) {
        case EISDIR:
            return std::string(reasons::kFolder);
        case ENOTDIR:
            return "A part of the name before a \"/\" is a file, not a folder";
        case ENOENT:
            if (starts_with_home_shorthand(name)) {
                return std::system_category().message(error) +
                       ". \"~\" does not stand for the home folder here: type the full path";
            }
            break;
    }
    return std::system_category().message(error);
}

}  // namespace veldrim
