// The shared window layer speaks UTF-8; Win32's controls hold UTF-16. Both
// use CR LF line breaks, so only the encoding changes here, at the edge.
#pragma once

#include <string>
#include <string_view>

namespace veldrim {

std::wstring wide_text(std::string_view utf8);
std::string utf8_text(std::wstring_view wide);

}  // namespace veldrim
