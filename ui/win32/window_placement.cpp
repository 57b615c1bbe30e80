#include "ui/win32/window_placement.h"

#include <algorithm>

#include "ui/control_layout.h"
#include "ui/win32/screen_density.h"

namespace veldrim {

void place_maximized_and_centred(HWND window) {
    const UINT dpi = win32::dpi_of(window);
    RECT frame{0, 0, layout::pixels_at(layout::kClientWidth, dpi),
               layout::pixels_at(layout::kClientHeight, dpi)};
    win32::add_frame(frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)),
                     GetMenu(window) != nullptr,
                     static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), dpi);
    const LONG width = frame.right - frame.left, height = frame.bottom - frame.top;

    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const LONG left = work.left + std::max(0L, (work.right - work.left - width) / 2);
    const LONG top = work.top + std::max(0L, (work.bottom - work.top - height) / 2);

    // The restored place is in workspace coordinates, which start at the
    // corner of the primary monitor's work area.
    RECT primary_work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &primary_work, 0);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    placement.showCmd = SW_SHOWMAXIMIZED;
    placement.rcNormalPosition = {left - primary_work.left, top - primary_work.top,
                                  left - primary_work.left + width,
                                  top - primary_work.top + height};
    SetWindowPlacement(window, &placement);
}

}  // namespace veldrim
