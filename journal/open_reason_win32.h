// Names Windows would not take for a plain file, and why it refused one.
#pragma once

#include <filesystem>
#include <string>

namespace veldrim {

// Why `file` must not be opened although Windows would open it: a name it
// takes for a device ("NUL", "com1.txt") or for a hidden stream of a file
// ("notes.txt:hidden"), where a reading would go unseen. Empty for any other name.
std::string refused_name_reason(const std::filesystem::path& file);

// The reason to give when opening `file` failed with the system error `code`.
std::string open_failure_reason(const std::filesystem::path& file, unsigned long code);

}  // namespace veldrim
