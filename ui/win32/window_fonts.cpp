#include "ui/win32/window_fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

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

LOGFONTW message_font(UINT dots_per_inch) {
    LOGFONTW font{};
    if (!win32::message_font_at(dots_per_inch, font)) {
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    }
    return font;
}

// The room, in pixels at 96 dots per inch, that an option button keeps left
// of its caption for its mark, and that the frame keeps at each end of its
// caption.
constexpr int kOptionMarkRoom = 18;
constexpr int kFrameCaptionInset = 8;
// Below this height, in pixels at 96 dots per inch, no caption is legible.
constexpr int kSmallestCaptionHeight = 8;

int scaled(int pixels_at_96, UINT dots_per_inch) {
    return MulDiv(pixels_at_96, static_cast<int>(dots_per_inch), USER_DEFAULT_SCREEN_DPI);
}

LONG caption_width(HDC dc, std::string_view caption) {
    const std::wstring wide = to_wide(caption);
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    return size.cx;
}

// Whether, in the font selected into `dc`, each option button's caption fits
// right of its mark with its letters within the button's height, and the
// frame's caption fits between its insets with its letters ending above the
// buttons.
bool captions_fit(HDC dc, UINT dots_per_inch) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const auto pixels = [dots_per_inch](int twips) {
        return layout::pixels_at(twips, static_cast<int>(dots_per_inch));
    };
    const bool options_fit = std::ranges::all_of(layout::kOptions, [&](const layout::Option& o) {
        return scaled(kOptionMarkRoom, dots_per_inch) + caption_width(dc, o.caption) <=
                   pixels(o.place.width) &&
               metrics.tmHeight - metrics.tmInternalLeading <= pixels(o.place.height);
    });
    const layout::Control& frame = layout::control("which");
    const int first_row = std::ranges::min(layout::kOptions, {}, [](const layout::Option& o) {
                              return o.place.top;
                          }).place.top;
    return options_fit &&
           2 * scaled(kFrameCaptionInset, dots_per_inch) + caption_width(dc, frame.caption) <=
               pixels(frame.place.width) &&
           metrics.tmAscent <= pixels(first_row);
}

HFONT create_caption_font(UINT dots_per_inch) {
    LOGFONTW font = message_font(dots_per_inch);
    const LONG smallest = scaled(kSmallestCaptionHeight, dots_per_inch);
    HDC screen = GetDC(nullptr);
    HFONT created = CreateFontIndirectW(&font);
    const HGDIOBJ before = SelectObject(screen, created);
    while (!captions_fit(screen, dots_per_inch) && std::abs(font.lfHeight) > smallest) {
        // A negative height is the letters', a positive one the cell's: both
        // step towards zero.
        font.lfHeight += font.lfHeight < 0 ? 1 : -1;
        HFONT smaller = CreateFontIndirectW(&font);
        SelectObject(screen, smaller);
        DeleteObject(created);
        created = smaller;
    }
    SelectObject(screen, before);
    ReleaseDC(nullptr, screen);
    return created;
}

}  // namespace

WindowFonts::WindowFonts(UINT dots_per_inch)
    : bold_(create_bold_font(dots_per_inch)),
      message_([dots_per_inch] {
          const LOGFONTW font = message_font(dots_per_inch);
          return CreateFontIndirectW(&font);
      }()),
      captions_(create_caption_font(dots_per_inch)) {}

WindowFonts::~WindowFonts() {
    DeleteObject(bold_);
    DeleteObject(message_);
    DeleteObject(captions_);
}

}  // namespace veldrim
