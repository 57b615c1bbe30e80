// The shared window layer speaks UTF-8; Qt speaks UTF-16. Line breaks are
// the multi-line boxes' business: the shared layer's are CR LF, while Qt's
// boxes hold lines ended by LF. The window converts here, at its edge, in one
// pass over the text, since a reading may be as long as the user cares to
// make it.
#pragma once

#include <QString>
#include <QTextDocument>
#include <algorithm>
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
inline std::string shared_lines(const QTextDocument& document) {
    const QByteArray utf8 = document.toRawText().toUtf8();
    const char* const end = utf8.constData() + utf8.size();
    const auto find = [end](const char* from, char byte) {
        const void* found = std::memchr(from, byte, static_cast<std::size_t>(end - from));
        return found ? static_cast<const char*>(found) : end;
    };
    std::string lines;
    lines.reserve(static_cast<std::size_t>(utf8.size() + utf8.size() / 8));
    // U+2028 and U+2029 are E2 80 A8 and E2 80 A9 in UTF-8.
    constexpr char kLead = '\xE2';
    const char* copied = utf8.constData();
    const char* lf = find(copied, '\n');
    const char* lead = find(copied, kLead);
    while (lf != end || lead != end) {
        const char* at = std::min(lf, lead);
        std::ptrdiff_t length = 0;
        if (at == lf) {
            length = 1;
            lf = find(at + 1, '\n');
        } else {
            if (end - at >= 3 && at[1] == '\x80' && (at[2] == '\xA8' || at[2] == '\xA9')) {
                length = 3;
            }
            lead = find(at + 1, kLead);
        }
        if (length > 0) {
            lines.append(copied, at).append("\r\n");
            copied = at + length;
        }
    }
    return lines.append(copied, end);
}

}  // namespace veldrim
