// Placing the main window so that its frame fills the screen's work area.
#pragma once

class QWidget;

namespace veldrim {

// Marks the window maximized and asks the window manager for the frame it
// will draw around it. Call this as soon as the window's flags are set: the
// manager answers while the rest of the window is built.
void prepare_filling_the_screen(QWidget& window);

// Fixes the window's size to what a maximized window would have and puts its
// frame at the work area's corner, then shows it. The size is fixed before the
// window is first shown, since some window managers drop the maximized state
// of a window whose size becomes fixed later.
void place_filling_the_screen(QWidget& window);

}  // namespace veldrim
