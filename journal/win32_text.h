// Windows' texts as the journal reports them: UTF-8, like the rest of the program.
#pragma once

#include <string>
#include <string_view>

namespace veldrim {

// Wide text as UTF-8; anything unpaired becomes U+FFFD rather than failing.
std::string to_utf8(std::wstring_view wide);

// The system's wording for an error code, in UTF-8, without the line end and
// closing period it comes with, so that it reads like the program's own reasons.
std::string system_reason(unsigned long code);

}  // namespace veldrim
