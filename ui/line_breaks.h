// Qt's text boxes hold lines ended by LF; the rest of the program speaks CR LF.
#pragma once

#include <QString>

namespace veldrim {

inline QString to_crlf(QString text) {
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

inline QString from_crlf(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace veldrim
