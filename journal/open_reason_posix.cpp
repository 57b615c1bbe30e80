#include "journal/open_reason_posix.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "journal/error_words.h"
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

// The folder a relative name starts from; getcwd answers ENOENT once it has
// been removed, though the program still stands in it.
bool working_folder_gone() {
    char folder[PATH_MAX];
    return ::getcwd(folder, sizeof folder) == nullptr && errno == ENOENT;
}

std::string parent_of(const std::filesystem::path& file) {
    const std::filesystem::path parent = file.parent_path();
    return parent.empty() ? std::string(".") : parent.native();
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
    if (error == ENOENT && !name.starts_with('/') && working_folder_gone()) {
        return "The folder the program was started in no longer exists";
    }
    if (error == ENOENT && starts_with_home_shorthand(name)) {
        return error_words(ENOENT) +
               ". \"~\" does not stand for the home folder here: type the full path";
    }
    // FAT, exFAT and NTFS mounts refuse some characters in a name, and Linux
    // reports that as a missing file or a request not valid.
    if (error == ENOENT || error == EINVAL) {
        const std::filesystem::path part = file.filename();
        if (const char refused = first_refused_by_drives(part.native());
            refused != '\0' && kind_of(parent_of(file)) == NameKind::Folder) {
            return reasons::refused_by_drive(refused);
        }
    }
    return error_words(static_cast<unsigned long>(error));
}

}  // namespace veldrim
