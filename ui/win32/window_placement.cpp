/*
 * Fits window rectangles into a monitor's work area, which leaves out the taskbar. Starting a
 * window builds its frame from the layout at its density and hands Windows the centred result as
 * the restored place; the other route only corrects the caller's rectangle. Both cap the size
 * before they choose a position.
 */
#include "ui/win32/window_placement.h"

#include <algorithm>

#include "ui/control_layout.h"
#include "ui/win32/screen_density.h"

namespace veldrim {

namespace {

RECT work_area(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    return info.rcWork;
}

}  // namespace

void place_maximized_and_centred(HWND window) {
    const UINT dpi = win32::dpi_of(window);
    RECT frame{0, 0, layout::pixels_at(layout::kClientWidth, dpi),
               layout::pixels_at(layout::kClientHeight, dpi)};
    win32::add_frame(frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)),
                     GetMenu(window) != nullptr,
                     static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), dpi);
    const RECT work = work_area(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY));
    const LONG width = std::min(frame.right - frame.left, work.right - work.left);
    const LONG height = std::min(frame.bottom - frame.top, work.bottom - work.top);
    const LONG left = work.left + (work.right - work.left - width) / 2;
    const LONG top = work.top + (work.bottom - work.top - height) / 2;

    // The restored place is in workspace coordinates, which start at the
    // corner of the primary monitor's work area.
    RECT primary_work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &primary_work, 0);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    placement.showCmd = SW_SHOWMAXIMIZED;
    // With a 40-pixel taskbar along the top of the primary monitor, a screen top of 140 is stored
    // as 100; without the subtraction the restored window would sit 40 pixels too low.
    placement.rcNormalPosition = {left - primary_work.left, top - primary_work.top,
                                  left - primary_work.left + width,
                                  top - primary_work.top + height};
    SetWindowPlacement(window, &placement);
}

void fit_into_work_area(RECT& frame) {
    const RECT work = work_area(MonitorFromRect(&frame, MONITOR_DEFAULTTONEAREST));
    const LONG width = std::min(frame.right - frame.left, work.right - work.left);
    const LONG height = std::min(frame.bottom - frame.top, work.bottom - work.top);
    // The capped width keeps work.right - width from falling below work.left, as std::clamp
    // requires of its bounds. In a work area from 0 to 1920, a frame 800 wide at 1500 moves to
    // 1120.
    const LONG left = std::clamp(frame.left, work.left, work.right - width);
    const LONG top = std::clamp(frame.top, work.top, work.bottom - height);
    frame = {left, top, left + width, top + height};
}

}  // namespace veldrim
