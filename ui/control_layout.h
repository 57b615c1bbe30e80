// The main window's controls as data: names, kinds, captions, places in
// twips, fonts, tab positions and the handler each one's Click runs. Both
// front ends build and wire their window by walking these tables.
#pragma once

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "engine/category.h"

namespace veldrim::layout {

inline constexpr int kTwipsPerPixel = 15;

inline constexpr int kTwipsPerInch = 1440;

// Twips to pixels at the usual density of 96 per inch, 15 twips each; a
// front end whose toolkit scales for other densities uses these.
constexpr int pixels(int twips) { return twips / kTwipsPerPixel; }

// Twips to pixels at `dots_per_inch`, rounded to the nearest pixel.
constexpr int pixels_at(int twips, int dots_per_inch) {
    return (twips * dots_per_inch + kTwipsPerInch / 2) / kTwipsPerInch;
}

inline constexpr int kClientWidth = 9510;
inline constexpr int kClientHeight = 6825;

enum class Kind { Label, MultiLineBox, SingleLineBox, CommandButton, Frame };
enum class Font { Default, Bold };

// What a control's Click runs; see ui/handlers.h. An option button's Click
// runs op_Click with its Index.
enum class Handler { None, Search, Save, WhatIsThis, Register };

struct Rect {
    int left, top, width, height;  // twips
    bool operator==(const Rect&) const = default;
};

struct Control {
    std::string_view name;
    Kind kind;
    std::string_view caption;
    Rect place;
    Font font;
    int tab_position;
    Handler click = Handler::None;
    // What a screen reader calls a box, after the label beside it; controls
    // with a caption speak that.
    std::string_view accessible_name = {};
    std::string_view labelled_by = {};
};

inline constexpr std::array<Control, 12> kControls = {{
    // clang-format off
    {"Label1",   Kind::Label,         "ENTER YOUR QUESTION HERE:",          {120, 120, 2775, 735},    Font::Bold,    0},
    {"quest",    Kind::MultiLineBox,  "",                                   {120, 960, 2895, 975},    Font::Default, 1,  Handler::None,   "Question", "Label1"},
    {"Label2",   Kind::Label,         "CLICK HERE TO ACTIVATE THE ORACLE:", {120, 3000, 3015, 1215},  Font::Bold,    2},
    {"search",   Kind::CommandButton, "SEARCH",                             {600, 4440, 1935, 615},   Font::Bold,    3,  Handler::Search},
    {"Label3",   Kind::Label,         "YOUR ASTROLOGICAL REFERENCE:",       {120, 5280, 3495, 735},   Font::Bold,    4},
    {"selected", Kind::SingleLineBox, "",                                   {120, 6120, 3495, 495},   Font::Bold,    5,  Handler::None,   "Astrological reference", "Label3"},
    {"Label4",   Kind::Label,         "NAME OF FILE TO SAVE TO:",           {3240, 120, 4335, 375},   Font::Bold,    6},
    {"sav",      Kind::SingleLineBox, "save.txt",                           {7800, 0, 1695, 495},     Font::Default, 7,  Handler::None,   "Name of file to save to", "Label4"},
    {"Label5",   Kind::Label,
     "GENERAL MEANING, EDIT THIS TEXT TO SUIT YOUR NEEDS BEFORE SAVING...", {4440, 720, 4935, 1095},  Font::Bold,    8},
    {"interp",   Kind::MultiLineBox,  "",                                   {4200, 2160, 5175, 4455}, Font::Default, 9,  Handler::None,   "General meaning", "Label5"},
    {"sv",       Kind::CommandButton, "SAVE TEXT FILE",                     {3120, 720, 1215, 1215},  Font::Bold,    10, Handler::Save},
    {"which",    Kind::Frame,         "CATAGORY OF YOUR QUESTION?",         {120, 2040, 3615, 855},   Font::Default, 11},
    // clang-format on
}};

// How a screen reader describes the interpretation box.
inline constexpr std::string_view kReadingDescription =
    "The text of the reading: edit it as you like before saving it";

// The category option buttons inside the frame `which`, placed from the
// frame's top-left corner. Index 1 to 6 follows the category order, and each
// button's caption is its category.
struct Option {
    short index;
    std::string_view caption;
    Rect place;
    int tab_position;
};

inline constexpr std::array<Option, 6> kOptions = {{
    // clang-format off
    {1, kCategories[0], {120, 240, 855, 195},   12},
    {2, kCategories[1], {120, 480, 975, 195},   13},
    {3, kCategories[2], {1200, 240, 975, 195},  14},
    {4, kCategories[3], {1200, 480, 975, 195},  15},
    {5, kCategories[4], {2280, 240, 1095, 195}, 17},
    {6, kCategories[5], {2280, 480, 1215, 195}, 16},
    // clang-format on
}};

// The rows of kControls or kOptions in tab order, the order in which a front
// end creates or chains them.
template <typename Row, std::size_t N>
constexpr std::array<const Row*, N> in_tab_order(const std::array<Row, N>& table) {
    std::array<const Row*, N> rows{};
    std::ranges::transform(table, rows.begin(), [](const Row& row) { return &row; });
    std::ranges::sort(rows, {}, &Row::tab_position);
    return rows;
}

// A front end that makes its controls in table order, and then the option
// buttons in theirs, has made them in tab order.
static_assert(std::ranges::is_sorted(kControls, {}, &Control::tab_position));
static_assert(std::ranges::all_of(kOptions, [](const Option& option) {
    return option.tab_position > kControls.back().tab_position;
}));

// Commands directly on the menu bar; the ampersand marks the access key.
struct MenuCommand {
    std::string_view name;
    std::string_view caption;
    Handler click;
};

inline constexpr std::array<MenuCommand, 2> kMenuCommands = {{
    {"wh", "&WHAT IS THIS?", Handler::WhatIsThis},
    {"reg", "&Register", Handler::Register},
}};

// The row of kControls named `name`; a name not in the table does not
// compile.
consteval const Control& control(std::string_view name) {
    for (const Control& row : kControls) {
        if (row.name == name) {
            return row;
        }
    }
    throw std::invalid_argument("no control of that name");
}

constexpr bool is_box(Kind kind) {
    return kind == Kind::MultiLineBox || kind == Kind::SingleLineBox;
}

// The four text boxes, the window's only store of texts, in the order
// kControls lists them.
enum class Box { quest, selected, sav, interp };

inline constexpr std::array<const Control*, 4> kBoxControls = [] {
    std::array<const Control*, 4> boxes{};
    auto next = boxes.begin();
    for (const Control& row : kControls) {
        if (is_box(row.kind)) {
            *next++ = &row;
        }
    }
    return boxes;
}();

constexpr const Control& box_control(Box box) {
    return *kBoxControls[static_cast<std::size_t>(box)];
}

constexpr std::string_view box_name(Box box) { return box_control(box).name; }

// The bold font of the captions. Where the first face is missing, a front
// end takes the nearest sans-serif face its system has; Liberation Sans is the
// one commonly installed on Linux.
inline constexpr std::string_view kBoldFace = "MS Sans Serif";
inline constexpr std::string_view kBoldFallbackFace = "Liberation Sans";
inline constexpr double kBoldPointSize = 13.5;
inline constexpr int kBoldWeight = 700;

}  // namespace veldrim::layout
