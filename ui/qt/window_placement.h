// Placing the main window so that its frame fills the screen's work area.
#pragma once

class QWidget;

namespace veldrim {

// Marks the window maximized and asks the window manager for the frame it
// will draw around it. Call this as soon as the window's flags are set: the
// manager answers while the rest of the window is built.
void prepare_filling_the_screen(QWidget& window);

// Shows the window maximized. Where the window can place itself (X11), its
// size is fixed to what a maximized window would have and its frame put at
// the work area's corner, before it is first shown, since some window
// managers drop the maximized state of a window whose size becomes fixed
// later. Elsewhere (Wayland) the compositor alone sizes a maximized window:
// the window takes that size, and once restored keeps its normal size only.
void place_filling_the_screen(QWidget& window);

// Whether the platform lets a window choose its own place and size.
bool windows_place_themselves();

}  // namespace veldrim
