// The shared window layer speaks UTF-8; Qt speaks UTF-16. Line breaks are
// the multi-line boxes' business: the shared layer's are CR LF, while Qt's
// boxes hold lines ended by LF. The window converts here, at its edge.
#pragma once

#include <QString>
#include <QTextDocument>
#include <string>
#include <string_view>

namespace veldrim {

// Texts exactly as they are, as the single-line boxes, captions and
// messages take them.
inline QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string shared_text(const QString& text) { return text.toStdString(); }

// Line breaks of any convention (CR LF, CR alone, LF) as the LF a box holds.
inline QString lf_line_breaks(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// A multi-line box's text, into and out of the box.
inline QString qt_lines(std::string_view text) { return lf_line_breaks(qt_text(text)); }

inline std::string shared_lines(QString text) {
    return shared_text(text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

// A document's text exactly as it stands: toPlainText() would also turn
// non-breaking spaces into plain ones. Paragraph breaks, and the line breaks
// Shift+Enter makes (U+2028), both show as a new line: both become LF.
inline QString raw_document_text(const QTextDocument& document) {
    return document.toRawText()
        .replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
        .replace(QChar::LineSeparator, QLatin1Char('\n'));
}

}  // namespace veldrim
