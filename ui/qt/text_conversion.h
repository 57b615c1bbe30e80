// The shared window layer speaks UTF-8 with CR LF line breaks; Qt's boxes
// hold UTF-16 with lines ended by LF. The window converts here, at its edge.
#pragma once

#include <QString>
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

}  // namespace veldrim
