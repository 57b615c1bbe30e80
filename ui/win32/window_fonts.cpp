#include "ui/win32/window_fonts.h"

#include <cmath>

#include "ui/control_layout.h"
#include "windows/win32_text.h"

namespace veldrim {

namespace {

// The face asked for as a Swiss (sans-serif) face: where the system lacks it,
// the font mapper takes the nearest sans-serif face instead.
HFONT create_bold_font(UINT dots_per_inch) {
    LOGFONTW font{};
    font.lfHeight = -static_cast<LONG>(std::lround(layout::kBoldPointSize * dots_per_inch / 72));
    font.lfWeight = layout::kBoldWeight;
    font.lfCharSet = ANSI_CHARSET;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    const std::wstring face = to_wide(layout::kBoldFace);
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&font);
}

HFONT create_message_font(UINT dots_per_inch) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                                    dots_per_inch)) {
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

}  // namespace

WindowFonts::WindowFonts(UINT dots_per_inch)
    : bold_(create_bold_font(dots_per_inch)), message_(create_message_font(dots_per_inch)) {}

// Deleting a stock font does nothing, so the fallback needs no special case.
WindowFonts::~WindowFonts() {
    DeleteObject(bold_);
    DeleteObject(message_);
}

}  // namespace veldrim
