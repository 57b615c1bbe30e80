#include "ui/texts.h"

#include <array>
#include <cstdio>
#include <utility>
#include <vector>

namespace veldrim::texts {

namespace {

// Characters that, shown as themselves, would break the report's lines or
// reorder its text: C0 controls, DEL and C1 controls, the line and paragraph
// separators, and the marks, embeddings, overrides and isolates of
// bidirectional text. A report shows each as its code, e.g. <U+202E>.
struct CodeRange {
    char32_t first, last;
};
constexpr std::array<CodeRange, 6> kShownAsCodes = {{
    {0x0000, 0x001F},
    {0x007F, 0x009F},
    {0x061C, 0x061C},  // Arabic letter mark
    {0x200E, 0x200F},  // left-to-right and right-to-left marks
    {0x2028, 0x202E},  // separators, embeddings and overrides
    {0x2066, 0x2069},  // isolates
}};

bool shown_as_code(char32_t c) {
    for (const CodeRange& range : kShownAsCodes) {
        if (c >= range.first && c <= range.last) {
            return true;
        }
    }
    return false;
}

constexpr char32_t kNotUtf8 = 0xFFFD;

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// How many bytes a UTF-8 sequence led by `lead` takes; 0 for a byte that
// leads none (a continuation, or the lead of a sequence always overlong).
std::size_t sequence_length(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead < 0xC2) {
        return 0;
    }
    if (lead < 0xE0) {
        return 2;
    }
    if (lead < 0xF0) {
        return 3;
    }
    return lead < 0xF5 ? 4 : 0;
}

// The character that starts at `text[at]`, and how many bytes it takes. A
// byte that starts no well-formed UTF-8 sequence is one U+FFFD.
std::pair<char32_t, std::size_t> decode(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = sequence_length(lead);
    if (length == 0 || at + length > text.size()) {
        return {kNotUtf8, 1};
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if (!continuation(byte)) {
            return {kNotUtf8, 1};
        }
        c = (c << 6) | (byte & 0x3F);
    }
    constexpr std::array<char32_t, 5> kLeast = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return {kNotUtf8, 1};
    }
    return {c, length};
}

// Letters written right to left, which would reorder the sentence around a
// name that holds them: Hebrew, Arabic, Syriac, Thaana, N'Ko and their
// neighbours, their presentation forms, and the historic scripts of the
// supplementary planes that run right to left.
constexpr std::array<CodeRange, 5> kRightToLeft = {{
    {0x0590, 0x08FF},
    {0xFB1D, 0xFDFF},
    {0xFE70, 0xFEFF},
    {0x10800, 0x10FFF},
    {0x1E800, 0x1EFFF},
}};

bool holds_right_to_left(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto [c, length] = decode(text, at);
        for (const CodeRange& range : kRightToLeft) {
            if (c >= range.first && c <= range.last) {
                return true;
            }
        }
        at += length;
    }
    return false;
}

// One character of the name as the report shows it, and how many
// characters that takes on the screen.
struct Shown {
    std::string text;
    std::size_t width;
};

std::vector<Shown> shown_characters(std::string_view name) {
    std::vector<Shown> shown;
    for (std::size_t at = 0; at < name.size();) {
        const auto [c, length] = decode(name, at);
        if (shown_as_code(c)) {
            std::array<char, 16> code{};
            const int written =
                std::snprintf(code.data(), code.size(), "<U+%04X>", static_cast<unsigned>(c));
            shown.push_back({std::string(code.data(), written), static_cast<std::size_t>(written)});
        } else if (c == kNotUtf8) {
            shown.push_back({"\uFFFD", 1});
        } else {
            shown.push_back({std::string(name.substr(at, length)), 1});
        }
        at += length;
    }
    return shown;
}

// The name as the report shows it: when it takes more than kShownNameLength
// characters, its first and last characters around an ellipsis, never
// cutting a code in two.
std::string shown_name(std::string_view name) {
    const std::vector<Shown> shown = shown_characters(name);
    std::size_t width = 0;
    for (const Shown& c : shown) {
        width += c.width;
    }
    std::string text;
    if (width <= kShownNameLength) {
        for (const Shown& c : shown) {
            text += c.text;
        }
        return text;
    }
    constexpr std::size_t kEachEnd = (kShownNameLength - 1) / 2;
    auto front = shown.begin();
    for (width = 0; width + front->width <= kEachEnd; ++front) {
        width += front->width;
        text += front->text;
    }
    text += "\u2026";
    auto back = shown.end();
    for (width = 0; width + (back - 1)->width <= kEachEnd; --back) {
        width += (back - 1)->width;
    }
    for (; back != shown.end(); ++back) {
        text += back->text;
    }
    return text;
}

}  // namespace

std::string_view contact_line() { return VELDRIM_CONTACT_LINE; }

std::string register_text() { return std::string(62, ' ') + std::string(contact_line()); }

// A name holding right-to-left letters stands in an isolate, so that the
// sentence around it keeps its order. Any other name stands alone: its
// controls already show as codes, and some systems draw the isolate's two
// marks as boxes.
std::string save_failure_text(std::string_view file_name, std::string_view reason) {
    const std::string shown = shown_name(file_name);
    const bool isolated = holds_right_to_left(shown);
    return "Could not save to \"" + std::string(isolated ? "\u2068" : "") + shown +
           std::string(isolated ? "\u2069" : "") + "\": " + std::string(reason);
}

}  // namespace veldrim::texts
