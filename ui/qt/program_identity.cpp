#include "ui/qt/program_identity.h"

#include <QGuiApplication>

namespace veldrim {

void name_the_program() { QGuiApplication::setDesktopFileName(QStringLiteral(VELDRIM_APP_ID)); }

}  // namespace veldrim
