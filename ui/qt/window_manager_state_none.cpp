// Platforms without X11: Qt's record of the state is the compositor's.
#include <QWidget>
#include <QWindow>

#include "ui/qt/window_manager_state.h"

namespace veldrim {

bool has_window_manager() { return false; }

bool manager_maximized(const QWidget& window) {
    return window.windowHandle() && (window.windowHandle()->windowStates() & Qt::WindowMaximized);
}

}  // namespace veldrim
