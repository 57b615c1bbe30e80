// The control tables against the window's layout written out here on its
// own, and against the rules any layout of this window must keep.
#include "ui/control_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace veldrim::layout {

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

}  // namespace veldrim::layout

namespace veldrim {
namespace {

using layout::Kind;
using layout::Rect;

struct Expected {
    std::string_view name;
    Kind kind;
    std::string_view caption;
    Rect place;
    int tab_position;
};

// clang-format off
constexpr Expected kExpectedControls[] = {
    {"Label1",   Kind::Label,         "ENTER YOUR QUESTION HERE:",          {120, 120, 2775, 735},    0},
    {"quest",    Kind::MultiLineBox,  "",                                   {120, 960, 2895, 975},    1},
    {"Label2",   Kind::Label,         "CLICK HERE TO ACTIVATE THE ORACLE:", {120, 3000, 3015, 1215},  2},
    {"search",   Kind::CommandButton, "SEARCH",                             {600, 4440, 1935, 615},   3},
    {"Label3",   Kind::Label,         "YOUR ASTROLOGICAL REFERENCE:",       {120, 5280, 3495, 735},   4},
    {"selected", Kind::SingleLineBox, "",                                   {120, 6120, 3495, 495},   5},
    {"Label4",   Kind::Label,         "NAME OF FILE TO SAVE TO:",           {3240, 120, 4335, 375},   6},
    {"sav",      Kind::SingleLineBox, "save.txt",                           {7800, 0, 1695, 495},     7},
    {"Label5",   Kind::Label,
     "GENERAL MEANING, EDIT THIS TEXT TO SUIT YOUR NEEDS BEFORE SAVING...", {4440, 720, 4935, 1095},  8},
    {"interp",   Kind::MultiLineBox,  "",                                   {4200, 2160, 5175, 4455}, 9},
    {"sv",       Kind::CommandButton, "SAVE TEXT FILE",                     {3120, 720, 1215, 1215},  10},
    {"which",    Kind::Frame,         "CATAGORY OF YOUR QUESTION?",         {120, 2040, 3615, 855},   11},
};

constexpr layout::Option kExpectedOptions[] = {
    {1, "LOVE",    {120, 240, 855, 195},   12},
    {2, "MONEY",   {120, 480, 975, 195},   13},
    {3, "ACTION",  {1200, 240, 975, 195},  14},
    {4, "HOPE",    {1200, 480, 975, 195},  15},
    {5, "TRUTH",   {2280, 240, 1095, 195}, 17},
    {6, "OUTCOME", {2280, 480, 1215, 195}, 16},
};
// clang-format on

bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(ControlLayout, EveryControlHasItsNameKindCaptionPlaceAndTabPosition) {
    ASSERT_EQ(layout::kControls.size(), std::size(kExpectedControls));
    for (std::size_t i = 0; i < layout::kControls.size(); ++i) {
        const layout::Control& control = layout::kControls[i];
        const Expected& expected = kExpectedControls[i];
        SCOPED_TRACE(std::string(expected.name));
        EXPECT_EQ(control.name, expected.name);
        EXPECT_EQ(control.kind, expected.kind);
        EXPECT_EQ(control.caption, expected.caption);
        EXPECT_EQ(control.place, expected.place);
        EXPECT_EQ(control.tab_position, expected.tab_position);
    }
}

TEST(ControlLayout, BoxesAreTheFourTextBoxesByName) {
    const std::pair<layout::Box, std::string_view> boxes[] = {{layout::Box::quest, "quest"},
                                                              {layout::Box::selected, "selected"},
                                                              {layout::Box::sav, "sav"},
                                                              {layout::Box::interp, "interp"}};
    for (const auto& [box, name] : boxes) {
        EXPECT_EQ(layout::box_name(box), name);
        EXPECT_TRUE(layout::is_box(layout::box_control(box).kind)) << name;
    }
}

TEST(ControlLayout, OptionButtonsHaveTheirIndexCaptionPlaceAndTabPosition) {
    ASSERT_EQ(layout::kOptions.size(), std::size(kExpectedOptions));
    for (std::size_t i = 0; i < layout::kOptions.size(); ++i) {
        SCOPED_TRACE(std::string(kExpectedOptions[i].caption));
        EXPECT_EQ(layout::kOptions[i].index, kExpectedOptions[i].index);
        EXPECT_EQ(layout::kOptions[i].caption, kExpectedOptions[i].caption);
        EXPECT_EQ(layout::kOptions[i].place, kExpectedOptions[i].place);
        EXPECT_EQ(layout::kOptions[i].tab_position, kExpectedOptions[i].tab_position);
    }
}

TEST(ControlLayout, EightControlsAreBold) {
    std::set<std::string_view> bold;
    for (const layout::Control& control : layout::kControls) {
        if (control.font == layout::Font::Bold) {
            bold.insert(control.name);
        }
    }
    EXPECT_EQ(bold, (std::set<std::string_view>{"Label1", "Label2", "Label3", "Label4", "Label5",
                                                "search", "selected", "sv"}));
    EXPECT_EQ(layout::kBoldFace, "MS Sans Serif");
    EXPECT_EQ(layout::kBoldPointSize, 13.5);
    EXPECT_EQ(layout::kBoldWeight, 700);
}

// Every place is a whole number of pixels at 15 twips each, inside the
// 634 x 455 px client area (or the frame, for the option buttons), and no
// two controls of one parent overlap.
TEST(ControlLayout, ControlsFitTheirParentWithoutOverlapping) {
    EXPECT_EQ(layout::pixels(layout::kClientWidth), 634);
    EXPECT_EQ(layout::pixels(layout::kClientHeight), 455);
    const auto check_children = [](const std::vector<std::pair<std::string, Rect>>& children,
                                   const Rect& parent) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            const auto& [name, r] = children[i];
            SCOPED_TRACE(name);
            for (int value : {r.left, r.top, r.width, r.height}) {
                EXPECT_EQ(value % layout::kTwipsPerPixel, 0);
            }
            EXPECT_GE(r.left, 0);
            EXPECT_GE(r.top, 0);
            EXPECT_LE(r.left + r.width, parent.width);
            EXPECT_LE(r.top + r.height, parent.height);
            for (std::size_t k = i + 1; k < children.size(); ++k) {
                EXPECT_FALSE(overlap(r, children[k].second)) << "meets " << children[k].first;
            }
        }
    };
    std::vector<std::pair<std::string, Rect>> controls, options;
    Rect which{};
    for (const layout::Control& control : layout::kControls) {
        controls.emplace_back(control.name, control.place);
        if (control.name == "which") {
            which = control.place;
        }
    }
    for (const layout::Option& option : layout::kOptions) {
        options.emplace_back(option.caption, option.place);
    }
    check_children(controls, {0, 0, layout::kClientWidth, layout::kClientHeight});
    check_children(options, which);
}

// The interpretation and reference boxes both end 441 px down; the square
// SAVE TEXT FILE button ends level with the question box.
TEST(ControlLayout, BottomEdgesLineUp) {
    const auto bottom_px = [](std::string_view name) {
        for (const layout::Control& control : layout::kControls) {
            if (control.name == name) {
                return layout::pixels(control.place.top + control.place.height);
            }
        }
        return -1;
    };
    EXPECT_EQ(bottom_px("interp"), 441);
    EXPECT_EQ(bottom_px("selected"), 441);
    EXPECT_EQ(bottom_px("sv"), bottom_px("quest"));
}

TEST(ControlLayout, TabPositionsRunZeroToSeventeenOnce) {
    std::vector<int> positions;
    for (const layout::Control& control : layout::kControls) {
        positions.push_back(control.tab_position);
    }
    for (const layout::Option& option : layout::kOptions) {
        positions.push_back(option.tab_position);
    }
    std::ranges::sort(positions);
    for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
        EXPECT_EQ(positions[i], i);
    }
    EXPECT_EQ(positions.size(), 18u);
}

TEST(ControlLayout, MenuBarHoldsTwoCommandsWithAccessKeys) {
    ASSERT_EQ(layout::kMenuCommands.size(), 2u);
    EXPECT_EQ(layout::kMenuCommands[0].name, "wh");
    EXPECT_EQ(layout::kMenuCommands[0].caption, "&WHAT IS THIS?");
    EXPECT_EQ(layout::kMenuCommands[1].name, "reg");
    EXPECT_EQ(layout::kMenuCommands[1].caption, "&Register");
}

TEST(ControlLayout, TwipsBecomePixelsAtAnyDensity) {
    const struct {
        int twips, dots_per_inch, pixels;
    } cases[] = {{1215, 96, 81},   {1215, 120, 101}, {1215, 144, 122},
                 {1215, 192, 162}, {0, 144, 0},      {9510, 96, 634}};
    for (const auto& c : cases) {
        EXPECT_EQ(layout::pixels_at(c.twips, c.dots_per_inch), c.pixels)
            << c.twips << " twips at " << c.dots_per_inch << " dpi";
    }
}

}  // namespace
}  // namespace veldrim
