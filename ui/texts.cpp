#include "ui/texts.h"

namespace veldrim::texts {

namespace {

// UTF-8 continuation bytes look like 10xxxxxx.
bool starts_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// How many characters `text` holds.
std::size_t character_count(std::string_view text) {
    std::size_t count = 0;
    for (char byte : text) {
        count += starts_character(byte);
    }
    return count;
}

// The first `count` characters of `text`, never splitting one.
std::string_view first_characters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end) {
        if (starts_character(text[end]) && seen++ == count) {
            break;
        }
    }
    return text.substr(0, end);
}

std::string_view last_characters(std::string_view text, std::size_t count) {
    std::size_t begin = text.size();
    for (std::size_t seen = 0; begin > 0 && seen < count;) {
        seen += starts_character(text[--begin]);
    }
    return text.substr(begin);
}

std::string shown_name(std::string_view name) {
    if (character_count(name) <= kShownNameLength) {
        return std::string(name);
    }
    constexpr std::size_t kEachEnd = (kShownNameLength - 1) / 2;
    return std::string(first_characters(name, kEachEnd)) + "\u2026" +
           std::string(last_characters(name, kEachEnd));
}

}  // namespace

std::string_view contact_line() { return VELDRIM_CONTACT_LINE; }

std::string register_text() { return std::string(62, ' ') + std::string(contact_line()); }

std::string save_failure_text(std::string_view file_name, std::string_view reason) {
    return "Could not save to \"" + shown_name(file_name) + "\": " + std::string(reason);
}

}  // namespace veldrim::texts
