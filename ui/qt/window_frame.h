// The frame of every window of the program: a title bar with the system menu
// and the close button alone, no minimize or maximize button, and a fixed
// size.
#pragma once

#include <Qt>

class QWidget;

namespace veldrim {

// Gives `window`, a Qt::Window or a Qt::Dialog, that frame. Window managers
// on X11 draw it from the window's hints. On Wayland the compositors people
// run (GNOME's, weston) leave decorations to the client, and Qt's own would
// offer minimize and maximize whatever the hints say, so the window goes
// frameless and draws its own title bar: the icon, the caption and the close
// button, and the system menu, which a click on the icon, a right click on
// the bar or Alt+Space opens. Call before the window is shown. A window that
// another X client destroys is closed.
void give_close_only_frame(QWidget& window, Qt::WindowType type);

// Takes away the title bar and outline that give_close_only_frame drew, for
// a compositor that draws a frame of its own around the window: a tiling
// one, whose title bar offers no buttons at all. Windows given a frame later
// with this one as their parent (its message boxes) ask the compositor for
// its frame instead of drawing one.
void leave_frame_to_compositor(QWidget& window);

// Draws the window's own title bar and outline again, for a compositor that
// no longer frames it (one floating a window it tiled); its boxes that come
// later draw theirs too.
void take_frame_back(QWidget& window);

}  // namespace veldrim
