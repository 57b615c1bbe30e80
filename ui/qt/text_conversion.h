// The shared window layer speaks UTF-8 with CR LF line breaks; Qt's boxes
// hold UTF-16 with lines ended by LF. The window converts here, at its edge.
#pragma once

#include <QString>
#include <QTextDocument>
#include <string>
#include <string_view>

namespace veldrim {

inline QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

inline std::string shared_text(QString text) {
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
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
