#include "ui/qt/program_identity.h"

#include <QGuiApplication>

namespace veldrim {

void name_the_program() {
    // On Wayland the shell matches the app id, which is the desktop entry's
    // name; on X11 it matches WM_CLASS, whose class Qt takes from the
    // application's name, against the entry's StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELDRIM_APP_ID));
    QGuiApplication::setApplicationName(QStringLiteral("veldrim"));
}

}  // namespace veldrim
