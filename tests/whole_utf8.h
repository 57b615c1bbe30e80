// For the tests: whether a byte string is UTF-8 with every character whole.
#pragma once

#include <string_view>

namespace veldrim {

// Steps from lead byte to lead byte, each lead giving its character's length; empty input passes.
inline bool whole_utf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // 0 marks a byte that cannot lead, such as a continuation byte (0x80 to 0xBF).
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        // Keeps the loop below inside the bytes: a final 0xC3 at index 3 of 4 fails, as 3 + 2 > 4.
        if (length == 0 || i + length > bytes.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

}  // namespace veldrim
