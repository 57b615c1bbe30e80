// Another X client may destroy a window of the program (xdotool windowclose,
// a manager cleaning up after a crash). Qt never learns of it: a modal box
// gone that way would go on blocking the main window, and a main window gone
// that way would leave the program running with nothing on the screen.
#pragma once

#include <functional>

class QWidget;

namespace veldrim {

// Calls `then`, from the event loop, once the native window of `window` is
// destroyed by anyone but Qt. Lasts as long as `window`; needs no native
// window yet. Does nothing where no other client can destroy one (Wayland).
void when_destroyed_from_outside(QWidget& window, std::function<void()> then);

}  // namespace veldrim
