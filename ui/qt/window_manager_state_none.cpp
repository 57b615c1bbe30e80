// Platforms without X11: Qt's record of the state is the compositor's.
#include "ui/qt/window_manager_state.h"

namespace veldrim {

bool has_window_manager() { return false; }

std::optional<QMargins> frame_to_come(const QWidget&) { return std::nullopt; }

bool manager_maximized(const QWidget& window) { return qt_maximized(window); }

}  // namespace veldrim
