// What the window manager has made of a window, where Qt learns of it late.
#pragma once

#include <QMargins>
#include <QWidget>
#include <QWindow>
#include <optional>

namespace veldrim {

// Whether a window manager stands between the window and the screen (X11):
// one that may answer the window's hints in ways of its own.
bool has_window_manager();

// Whether the manager holds the shown `window` maximized both ways. On X11
// this is the state the manager announced on the window, which Qt takes for
// granted from the moment it asked for it, as of the announcements the
// program has taken in; elsewhere, Qt's own record.
bool manager_maximized(const QWidget& window);

// The frame the manager will draw around the created, not yet shown
// `window`, in the window's pixels, where the manager tells it when asked
// (_NET_REQUEST_FRAME_EXTENTS); waits a moment for the answer. From then on
// the manager's announcements of the state of the program's windows are
// followed.
std::optional<QMargins> frame_to_come(const QWidget& window);

// Qt's own record: whether it has been told, or has asked, that `window` is
// maximized. All there is without X11.
inline bool qt_maximized(const QWidget& window) {
    return window.windowHandle() && (window.windowHandle()->windowStates() & Qt::WindowMaximized);
}

}  // namespace veldrim
