// Windows' wide texts to and from UTF-8, the program's own encoding.
#pragma once

#include <string>
#include <string_view>

namespace veldrim {

// Wide text as UTF-8, and UTF-8 as wide text; anything malformed becomes
// U+FFFD rather than failing.
std::string to_utf8(std::wstring_view wide);
std::wstring to_wide(std::string_view utf8);

// The system's wording for an error code, in UTF-8, without the line end and
// closing period it comes with, so that it reads like the program's own reasons.
std::string system_reason(unsigned long code);

}  // namespace veldrim
