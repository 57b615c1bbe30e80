// Why Linux would not open a journal, worded for what the name holds.
#pragma once

#include <filesystem>
#include <string>

namespace veldrim {

// The reason to give when opening `file` for appending failed with `error`.
// The error's own words fit most failures; some read wrong for the name
// typed (a "/" at its end, a "~" at its start, a character the drive
// refuses) or for where it points, and those are said plainly.
std::string open_failure_reason(const std::filesystem::path& file, int error);

}  // namespace veldrim
