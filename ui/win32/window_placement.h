// The window's start, maximized with its restored place centred, and its
// frame kept within the screen.
#pragma once

#include <windows.h>

namespace veldrim {

// Shows `window` maximized; restoring it gives the client area of the layout
// at the window's screen density, centred in the work area of its monitor,
// or as much of it as the work area holds.
void place_maximized_and_centred(HWND window);

// Narrows `frame` to the work area of the monitor it is most on and moves it
// inside, so that the title bar and the whole frame are on the screen.
void fit_into_work_area(RECT& frame);

}  // namespace veldrim
