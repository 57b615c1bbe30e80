// Windows' wide texts to and from UTF-8, the program's own encoding.
#pragma once

#include <string>
#include <string_view>

namespace veldrim {

// Wide text as UTF-8, and UTF-8 as wide text; anything malformed becomes
// U+FFFD rather than failing.
std::string to_utf8(std::wstring_view wide);
std::wstring to_wide(std::string_view utf8);

}  // namespace veldrim
