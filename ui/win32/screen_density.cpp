#include "ui/win32/screen_density.h"

namespace veldrim::win32 {

namespace {

// Sets `call` to user32's function `name`, or to null where it has none.
template <typename Call>
void look_up(Call& call, const char* name) {
    call = reinterpret_cast<Call>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

NewerDensityCalls calls_of_this_system() {
    NewerDensityCalls calls{};
    look_up(calls.dpi_for_window, "GetDpiForWindow");
    look_up(calls.adjust_window_rect_ex_for_dpi, "AdjustWindowRectExForDpi");
    look_up(calls.system_parameters_info_for_dpi, "SystemParametersInfoForDpi");
    return calls;
}

// The one density of the desktop, which older systems scale every window to.
UINT system_dpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

}  // namespace

NewerDensityCalls& newer_density_calls() {
    static NewerDensityCalls calls = calls_of_this_system();
    return calls;
}

UINT dpi_of(HWND window) {
    const auto& calls = newer_density_calls();
    return calls.dpi_for_window ? calls.dpi_for_window(window) : system_dpi();
}

void add_frame(RECT& client, DWORD style, bool menu, DWORD extended_style, UINT dpi) {
    const auto& calls = newer_density_calls();
    if (calls.adjust_window_rect_ex_for_dpi) {
        calls.adjust_window_rect_ex_for_dpi(&client, style, menu, extended_style, dpi);
    } else {
        AdjustWindowRectEx(&client, style, menu, extended_style);
    }
}

bool message_font_at(UINT dpi, LOGFONTW& font) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    const auto& calls = newer_density_calls();
    if (calls.system_parameters_info_for_dpi) {
        if (!calls.system_parameters_info_for_dpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics,
                                                  0, dpi)) {
            return false;
        }
    } else {
        if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
            return false;
        }
        // Given at the desktop's density; Windows 8.1 may put the window on a
        // screen of another.
        metrics.lfMessageFont.lfHeight = MulDiv(
            metrics.lfMessageFont.lfHeight, static_cast<int>(dpi), static_cast<int>(system_dpi()));
    }
    font = metrics.lfMessageFont;
    return true;
}

}  // namespace veldrim::win32
