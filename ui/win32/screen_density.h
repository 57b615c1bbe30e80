// The window's screen density. Windows 10 1607 added calls that give it per
// monitor; the program looks them up as it runs, so that it also starts on
// Windows 7 SP1, where there is one density for the whole desktop.
#pragma once

#include <windows.h>

namespace veldrim::win32 {

// The newer calls, each null where the system lacks it.
struct NewerDensityCalls {
    UINT(WINAPI* dpi_for_window)(HWND);
    BOOL(WINAPI* adjust_window_rect_ex_for_dpi)(RECT*, DWORD, BOOL, DWORD, UINT);
    BOOL(WINAPI* system_parameters_info_for_dpi)(UINT, UINT, void*, UINT, UINT);
};

// Those of this system, found once. A test may clear them to run the window
// as it runs on a system without them.
NewerDensityCalls& newer_density_calls();

// The dots per inch of the screen `window` is on.
UINT dpi_of(HWND window);

// Grows `client` by the frame, title bar and menu bar of a window of `style`
// at `dpi`.
void add_frame(RECT& client, DWORD style, bool menu, DWORD extended_style, UINT dpi);

// The desktop's message font at `dpi`, or false where the system gives none.
bool message_font_at(UINT dpi, LOGFONTW& font);

}  // namespace veldrim::win32
