// Placing the main window: maximized at the size the window manager or
// compositor gives it, and held there; restored, at its one normal size.
#pragma once

#include <chrono>

class QWidget;

namespace veldrim {

// Shows the window maximized, on the monitor the pointer is on. Nothing here
// computes the maximized size: the manager's is taken once it has maximized
// the window, and where the window can place itself (X11) held fixed, so
// that it cannot be resized. Restored, the window has its normal size (its
// smallest, which fits the client area below the menu bar, or as much of it
// as the work area holds), fixed where it can be, with its frame centred on
// the work area. Elsewhere (Wayland) the compositor alone places the window.
void place_filling_the_screen(QWidget& window);

// The window's client area, in a scroll area that scrolls it, with the
// control that has the focus in view, only where the window cannot be as
// large as the client area (a screen too small for it at a large scale);
// elsewhere nothing of the scroll area shows. The window's normal size is
// then as much of its normal size as the work area holds.
QWidget* scrolled_where_cut(QWidget* client);

// Whether the platform lets a window choose its own place and size.
bool windows_place_themselves();

// How soon after a window draws its first frame a compositor that alone
// places it (Wayland) has arranged it: a size given later is the user's.
inline constexpr std::chrono::milliseconds kCompositorArrangeTime{2000};

}  // namespace veldrim
