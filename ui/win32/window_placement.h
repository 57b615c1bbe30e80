// The window's start: maximized, with its restored place centred.
#pragma once

#include <windows.h>

namespace veldrim {

// Shows `window` maximized; restoring it gives the client area of the layout
// at the window's screen density, centred in the work area of its monitor.
void place_maximized_and_centred(HWND window);

}  // namespace veldrim
