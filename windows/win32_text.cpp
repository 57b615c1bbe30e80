/*
 * Each conversion calls Windows twice, first for the length and then to fill a string of that
 * size. A process-wide override, separate from them, decides which ANSI code page is reported.
 */
#include "windows/win32_text.h"

#include <windows.h>

namespace veldrim {
namespace {

unsigned chosen_code_page = 0;

}  // namespace

std::string to_utf8(std::wstring_view wide) {
    // Windows treats a source length of zero as an error, so empty text returns before the calls.
    if (wide.empty()) {
        return {};
    }
    const int wide_size = static_cast<int>(wide.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide_size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide_size, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::wstring to_wide(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int utf8_size = static_cast<int>(utf8.size());
    // An explicit source length leaves the terminator out of the count: the two UTF-8 bytes of é
    // give a size of 1.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), utf8_size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), utf8_size, wide.data(), size);
    return wide;
}

unsigned ansi_code_page() { return chosen_code_page != 0 ? chosen_code_page : GetACP(); }

void use_ansi_code_page(unsigned code_page) { chosen_code_page = code_page; }

}  // namespace veldrim
