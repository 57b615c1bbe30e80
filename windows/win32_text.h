// Windows' wide texts to and from UTF-8, the program's own encoding.
#pragma once

#include <string>
#include <string_view>

namespace veldrim {

// Wide text as UTF-8, and UTF-8 as wide text; anything malformed becomes
// U+FFFD rather than failing.
std::string to_utf8(std::wstring_view wide);
std::wstring to_wide(std::string_view utf8);

// The system's ANSI code page (GetACP), the journal's 8-bit encoding.
unsigned ansi_code_page();

// Makes ansi_code_page() give `code_page` instead, or the system's again for
// 0: the journal's tests run in the code pages wine was not set up in.
void use_ansi_code_page(unsigned code_page);

}  // namespace veldrim
