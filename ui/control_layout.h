// The main window's controls as data: names, kinds, captions, places in
// twips, fonts and tab positions. The window is built by walking these tables.
#pragma once

#include <array>
#include <string_view>

namespace veldrim::layout {

inline constexpr int kTwipsPerPixel = 15;

// Twips to Qt's logical pixels; Qt scales those for other densities.
constexpr int pixels(int twips) { return twips / kTwipsPerPixel; }

inline constexpr std::string_view kCaption = "Tamsett's VELDRIM";
inline constexpr int kClientWidth = 9510;
inline constexpr int kClientHeight = 6825;

enum class Kind { Label, MultiLineBox, SingleLineBox, CommandButton, Frame };
enum class Font { Default, Bold };

struct Rect {
    int left, top, width, height;  // twips
};

struct Control {
    std::string_view name;
    Kind kind;
    std::string_view caption;
    Rect place;
    Font font;
    int tab_position;
    // What a screen reader calls a box, after the label beside it; controls
    // with a caption speak that.
    std::string_view accessible_name = {};
    std::string_view labelled_by = {};
};

inline constexpr std::array<Control, 12> kControls = {{
    // clang-format off
    {"Label1",   Kind::Label,         "ENTER YOUR QUESTION HERE:",          {120, 120, 2775, 735},    Font::Bold,    0},
    {"quest",    Kind::MultiLineBox,  "",                                   {120, 960, 2895, 975},    Font::Default, 1,  "Question", "Label1"},
    {"Label2",   Kind::Label,         "CLICK HERE TO ACTIVATE THE ORACLE:", {120, 3000, 3015, 1215},  Font::Bold,    2},
    {"search",   Kind::CommandButton, "SEARCH",                             {600, 4440, 1935, 615},   Font::Bold,    3},
    {"Label3",   Kind::Label,         "YOUR ASTROLOGICAL REFERENCE:",       {120, 5280, 3495, 735},   Font::Bold,    4},
    {"selected", Kind::SingleLineBox, "",                                   {120, 6120, 3495, 495},   Font::Bold,    5,  "Astrological reference", "Label3"},
    {"Label4",   Kind::Label,         "NAME OF FILE TO SAVE TO:",           {3240, 120, 4335, 375},   Font::Bold,    6},
    {"sav",      Kind::SingleLineBox, "save.txt",                           {7800, 0, 1695, 495},     Font::Default, 7,  "Name of file to save to", "Label4"},
    {"Label5",   Kind::Label,
     "GENERAL MEANING, EDIT THIS TEXT TO SUIT YOUR NEEDS BEFORE SAVING...", {4440, 720, 4935, 1095},  Font::Bold,    8},
    {"interp",   Kind::MultiLineBox,  "",                                   {4200, 2160, 5175, 4455}, Font::Default, 9,  "General meaning", "Label5"},
    {"sv",       Kind::CommandButton, "SAVE TEXT FILE",                     {3120, 720, 1215, 1215},  Font::Bold,    10},
    {"which",    Kind::Frame,         "CATAGORY OF YOUR QUESTION?",         {120, 2040, 3615, 855},   Font::Default, 11},
    // clang-format on
}};

// How a screen reader describes the interpretation box.
inline constexpr std::string_view kReadingDescription =
    "The text of the reading: edit it as you like before saving it";

// The category option buttons inside the frame `which`, placed from the
// frame's top-left corner. Index 1 to 6 follows the category order.
struct Option {
    short index;
    std::string_view caption;
    Rect place;
    int tab_position;
};

inline constexpr std::array<Option, 6> kOptions = {{
    // clang-format off
    {1, "LOVE",    {120, 240, 855, 195},   12},
    {2, "MONEY",   {120, 480, 975, 195},   13},
    {3, "ACTION",  {1200, 240, 975, 195},  14},
    {4, "HOPE",    {1200, 480, 975, 195},  15},
    {5, "TRUTH",   {2280, 240, 1095, 195}, 17},
    {6, "OUTCOME", {2280, 480, 1215, 195}, 16},
    // clang-format on
}};

// Commands directly on the menu bar; the ampersand marks the access key.
struct MenuCommand {
    std::string_view name;
    std::string_view caption;
};

inline constexpr std::array<MenuCommand, 2> kMenuCommands = {{
    {"wh", "&WHAT IS THIS?"},
    {"reg", "&Register"},
}};

// The bold font of the captions; Liberation Sans is the nearest face that
// is commonly installed where the first is not.
inline constexpr std::string_view kBoldFace = "MS Sans Serif";
inline constexpr std::string_view kBoldFallbackFace = "Liberation Sans";
inline constexpr double kBoldPointSize = 13.5;

}  // namespace veldrim::layout
