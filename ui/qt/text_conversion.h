// The shared window layer speaks UTF-8; Qt speaks UTF-16. Line breaks are
// the multi-line boxes' business: the shared layer's are CR LF, while Qt's
// boxes hold lines ended by LF. The window converts here, at its edge, in one
// pass over the text, since a reading may be as long as the user cares to
// make it.
#pragma once

#include <QString>
#include <QTextDocument>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace veldrim {

// Texts exactly as they are, as the single-line boxes, captions and
// messages take them. A multi-line box takes them so too: Qt's text boxes
// read CR LF, CR alone and LF each as one line break.
inline QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string shared_text(const QString& text) { return text.toStdString(); }

// A multi-line box's text exactly as it stands (toPlainText() would also
// turn non-breaking spaces into plain ones), with CR LF line breaks. The
// document ends its paragraphs with U+2029 and the lines Shift+Enter makes
// with U+2028: both show as a new line, so both become CR LF, as would an LF.
//
// Converted to UTF-8 and its breaks in the one pass, straight from the
// document's copy of its text, through a small buffer that stays in the
// cache. A surrogate that is not half of a pair becomes "?", as
// QString::toUtf8() makes it.
inline std::string shared_lines(const QTextDocument& document) {
    const QString raw = document.toRawText();
    const char16_t* from = QStringView(raw).utf16();
    const char16_t* const end = from + raw.size();
    std::string lines;
    lines.reserve(static_cast<std::size_t>(raw.size() + raw.size() / 8));
    // Each step below takes 8 units, or 9 for a pair at its end, and writes
    // at most 3 bytes a unit.
    constexpr std::ptrdiff_t kStep = 8;
    constexpr std::size_t kRoom = 3 * (kStep + 1);
    char buffer[4096 + kRoom];
    char* out = buffer;
    const auto is_ascii_without_lf = [](const char16_t* at) {
        std::uint64_t halves[2];
        std::memcpy(halves, at, sizeof halves);
        constexpr std::uint64_t kHighBits = 0xFF80FF80FF80FF80;
        constexpr std::uint64_t kLfs = 0x000A000A000A000A;
        constexpr std::uint64_t kOnes = 0x0001000100010001;
        constexpr std::uint64_t kSigns = 0x8000800080008000;
        if (((halves[0] | halves[1]) & kHighBits) != 0) {
            return false;
        }
        // Whether a 16-bit unit of each half is 0 once the LFs are.
        const std::uint64_t first = halves[0] ^ kLfs;
        const std::uint64_t second = halves[1] ^ kLfs;
        return ((((first - kOnes) & ~first) | ((second - kOnes) & ~second)) & kSigns) == 0;
    };
    while (from != end) {
        if (out >= buffer + sizeof buffer - kRoom) {
            lines.append(buffer, out);
            out = buffer;
        }
        if (end - from >= kStep && is_ascii_without_lf(from)) {
            for (int k = 0; k < kStep; ++k) {
                out[k] = static_cast<char>(from[k]);
            }
            out += kStep;
            from += kStep;
            continue;
        }
        // A unit at a time, as far as the test above looked, so that it is
        // not made again for each of them.
        for (const char16_t* const stop = from + std::min(kStep, end - from); from < stop;) {
            const char32_t unit = *from++;
            if (unit == u'\n' || unit == QChar::LineSeparator ||
                unit == QChar::ParagraphSeparator) {
                *out++ = '\r';
                *out++ = '\n';
            } else if (unit < 0x80) {
                *out++ = static_cast<char>(unit);
            } else if (unit < 0x800) {
                *out++ = static_cast<char>(0xC0 | (unit >> 6));
                *out++ = static_cast<char>(0x80 | (unit & 0x3F));
            } else if (QChar::isHighSurrogate(unit) && from != end &&
                       QChar::isLowSurrogate(*from)) {
                const char32_t code = QChar::surrogateToUcs4(static_cast<char16_t>(unit), *from++);
                *out++ = static_cast<char>(0xF0 | (code >> 18));
                *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
                *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                *out++ = static_cast<char>(0x80 | (code & 0x3F));
            } else if (QChar::isSurrogate(unit)) {
                *out++ = '?';
            } else {
                *out++ = static_cast<char>(0xE0 | (unit >> 12));
                *out++ = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
                *out++ = static_cast<char>(0x80 | (unit & 0x3F));
            }
        }
    }
    return lines.append(buffer, out);
}

}  // namespace veldrim
