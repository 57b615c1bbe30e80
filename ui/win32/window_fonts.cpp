#include "ui/win32/window_fonts.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "ui/control_layout.h"
#include "ui/win32/screen_density.h"
#include "windows/win32_text.h"

namespace veldrim {

namespace {

// The caption font's faces, in the order they are tried: the face asked for,
// then the nearest scalable sans-serif faces. "MS Sans Serif" is a bitmap
// face on Windows as under wine: it comes in a few sizes only, and its bold is
// each plain glyph smeared a pixel wider.
const std::array<std::wstring, 3>& bold_faces() {
    static const std::array<std::wstring, 3> faces = {to_wide(layout::kBoldFace),
                                                      L"Microsoft Sans Serif", L"Arial"};
    return faces;
}

LOGFONTW bold_font_at(UINT dots_per_inch) {
    LOGFONTW font{};
    font.lfHeight = -static_cast<LONG>(std::lround(layout::kBoldPointSize * dots_per_inch / 72));
    font.lfWeight = layout::kBoldWeight;
    font.lfCharSet = ANSI_CHARSET;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    return font;
}

// Whether the font mapper gave `font` as `asked`: drawn from outlines, its
// letters within a pixel of the height asked, at least as heavy.
bool gives_as_asked(HFONT font, const LOGFONTW& asked) {
    HDC screen = GetDC(nullptr);
    const HGDIOBJ before = SelectObject(screen, font);
    TEXTMETRICW given{};
    const bool measured = GetTextMetricsW(screen, &given);
    SelectObject(screen, before);
    ReleaseDC(nullptr, screen);
    return measured && (given.tmPitchAndFamily & TMPF_VECTOR) &&
           std::abs(given.tmHeight - given.tmInternalLeading + asked.lfHeight) <= 1 &&
           given.tmWeight >= asked.lfWeight;
}

// The first face that gives the font as asked; the last face where none does.
HFONT create_bold_font(UINT dots_per_inch) {
    LOGFONTW font = bold_font_at(dots_per_inch);
    const auto& faces = bold_faces();
    for (std::size_t i = 0;; ++i) {
        faces[i].copy(font.lfFaceName, LF_FACESIZE - 1);
        font.lfFaceName[faces[i].size()] = L'\0';
        HFONT created = CreateFontIndirectW(&font);
        if (i + 1 == faces.size() || gives_as_asked(created, font)) {
            return created;
        }
        DeleteObject(created);
    }
}

HFONT create_message_font(UINT dots_per_inch) {
    LOGFONTW font{};
    if (!win32::message_font_at(dots_per_inch, font)) {
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    return CreateFontIndirectW(&font);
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
