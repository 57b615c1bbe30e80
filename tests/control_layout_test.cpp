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

// Lets GoogleTest print a readable rectangle when a comparison fails. It has to stand in the
// namespace of Rect, where argument-dependent lookup finds it. The numbers shown are twips.
std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

}  // namespace veldrim::layout

namespace veldrim {
namespace {

using layout::Kind;
using layout::Rect;

// Places in pixels at 15 twips each, written out by hand from the window's
// layout; with every place a whole number of pixels (checked below) they fix
// the twips too.
struct Pixels {
    int left, top, width, height;
    bool operator==(const Pixels&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Pixels& p) {
    return out << "{" << p.left << ", " << p.top << ", " << p.width << ", " << p.height << "}";
}

Pixels pixels_of(const Rect& r) {
    return {layout::pixels(r.left), layout::pixels(r.top), layout::pixels(r.width),
            layout::pixels(r.height)};
}

// The name is both the key that finds the row in the real table and the suffix of the generated
// test's name, so it must be unique and made of letters, digits or underscores.
struct ExpectedControl {
    std::string_view name;
    Kind kind;
    std::string_view caption;
    Pixels place;
};

// clang-format off
constexpr ExpectedControl kExpectedControls[] = {
    {"Label1",   Kind::Label,         "ENTER YOUR QUESTION HERE:",          {8, 8, 185, 49}},
    {"quest",    Kind::MultiLineBox,  "",                                   {8, 64, 193, 65}},
    {"Label2",   Kind::Label,         "CLICK HERE TO ACTIVATE THE ORACLE:", {8, 200, 201, 81}},
    {"search",   Kind::CommandButton, "SEARCH",                             {40, 296, 129, 41}},
    {"Label3",   Kind::Label,         "YOUR ASTROLOGICAL REFERENCE:",       {8, 352, 233, 49}},
    {"selected", Kind::SingleLineBox, "",                                   {8, 408, 233, 33}},
    {"Label4",   Kind::Label,         "NAME OF FILE TO SAVE TO:",           {216, 8, 289, 25}},
    {"sav",      Kind::SingleLineBox, "save.txt",                           {520, 0, 113, 33}},
    {"Label5",   Kind::Label,
     "GENERAL MEANING, EDIT THIS TEXT TO SUIT YOUR NEEDS BEFORE SAVING...", {296, 48, 329, 73}},
    {"interp",   Kind::MultiLineBox,  "",                                   {280, 144, 345, 297}},
    {"sv",       Kind::CommandButton, "SAVE TEXT FILE",                     {208, 48, 81, 81}},
    {"which",    Kind::Frame,         "CATAGORY OF YOUR QUESTION?",         {8, 136, 241, 57}},
};

// From the frame's top-left corner.
constexpr struct ExpectedOption {
    // The index is the option's own number, not its place in the tab order: TRUTH is 5 and OUTCOME
    // 6, yet OUTCOME is tabbed to first.
    short index;
    std::string_view caption;
    Pixels place;
} kExpectedOptions[] = {
    {1, "LOVE",    {8, 16, 57, 13}},
    {2, "MONEY",   {8, 32, 65, 13}},
    {3, "ACTION",  {80, 16, 65, 13}},
    {4, "HOPE",    {80, 32, 65, 13}},
    {5, "TRUTH",   {152, 16, 73, 13}},
    {6, "OUTCOME", {152, 32, 81, 13}},
};
// clang-format on

bool overlap(const Rect& a, const Rect& b) {
    // Two rectangles overlap only when their ranges cross both sideways and downwards. The
    // comparisons are strict, so shared edges do not count. In pixels, \"quest\" ends at 201
    // across and \"sv\" starts at 208, so they are apart although their heights cross.
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

class ControlRows : public testing::TestWithParam<ExpectedControl> {};

// Looks the row up by name, so the order of the real table does not matter here; the tab order has
// a test of its own.
TEST_P(ControlRows, StandsAtItsPlaceWithItsKindAndCaption) {
    const ExpectedControl& expected = GetParam();
    const auto row = std::ranges::find(layout::kControls, expected.name, &layout::Control::name);
    // Must be an ASSERT: it leaves the test when the name is missing, where an EXPECT would go on
    // to dereference the end iterator.
    ASSERT_NE(row, layout::kControls.end());
    EXPECT_EQ(row->kind, expected.kind);
    EXPECT_EQ(row->caption, expected.caption);
    EXPECT_EQ(pixels_of(row->place), expected.place);
}

// Names each case after its control, so that a failure reads as Window/ControlRows with \"quest\"
// at its end rather than a bare number.
INSTANTIATE_TEST_SUITE_P(Window, ControlRows, testing::ValuesIn(kExpectedControls),
                         [](const auto& info) { return std::string(info.param.name); });

class OptionRows : public testing::TestWithParam<ExpectedOption> {};

// The expected options carry no name, so the caption is the key. Places are relative to the frame:
// LOVE at 8, 16 in a frame at 8, 136 stands at 16, 152 in the client area.
TEST_P(OptionRows, StandsAtItsPlaceWithItsIndexAndCaption) {
    const ExpectedOption& expected = GetParam();
    const auto row =
        std::ranges::find(layout::kOptions, expected.caption, &layout::Option::caption);
    ASSERT_NE(row, layout::kOptions.end());
    EXPECT_EQ(row->index, expected.index);
    EXPECT_EQ(pixels_of(row->place), expected.place);
}

// Captions can serve as test names only while each is a single word; GoogleTest does not accept a
// space in one.
INSTANTIATE_TEST_SUITE_P(Window, OptionRows, testing::ValuesIn(kExpectedOptions),
                         [](const auto& info) { return std::string(info.param.caption); });

// Nothing beyond the controls above, each named once.
TEST(ControlLayout, HoldsTheControlsAboveAndNoOthers) {
    // The row tests show that every expected row exists; equal counts then leave no room for an
    // extra one.
    EXPECT_EQ(layout::kControls.size(), std::size(kExpectedControls));
    EXPECT_EQ(layout::kOptions.size(), std::size(kExpectedOptions));
    std::set<std::string_view> names;
    for (const layout::Control& control : layout::kControls) {
        // The insertion reports false for a name already in the set, so the failure message can
        // say which one is repeated.
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
    }
}

// The order a front end creates and chains the controls in: the client
// area's, then the options', TRUTH last.
TEST(ControlLayout, TabOrderWalksTheControlsThenTheOptions) {
    std::vector<std::string_view> controls, options;
    for (const layout::Control* control : layout::in_tab_order(layout::kControls)) {
        controls.push_back(control->name);
    }
    for (const layout::Option* option : layout::in_tab_order(layout::kOptions)) {
        options.push_back(option->caption);
    }
    EXPECT_EQ(controls, (std::vector<std::string_view>{"Label1", "quest", "Label2", "search",
                                                       "Label3", "selected", "Label4", "sav",
                                                       "Label5", "interp", "sv", "which"}));
    // OUTCOME comes before TRUTH although its index is higher, so sorting the options by index
    // would fail here.
    EXPECT_EQ(options, (std::vector<std::string_view>{"LOVE", "MONEY", "ACTION", "HOPE", "OUTCOME",
                                                      "TRUTH"}));
}

TEST(ControlLayout, EightControlsAreBold) {
    std::set<std::string_view> bold;
    for (const layout::Control& control : layout::kControls) {
        if (control.font == layout::Font::Bold) {
            bold.insert(control.name);
        }
    }
    // Comparing whole sets catches a control that lost its bold font as well as one that gained
    // it. The four left out are \"quest\", \"sav\", \"interp\" and \"which\".
    EXPECT_EQ(bold, (std::set<std::string_view>{"Label1", "Label2", "Label3", "Label4", "Label5",
                                                "search", "selected", "sv"}));
    EXPECT_EQ(layout::kBoldFace, "MS Sans Serif");
    // Exact comparison is sound here because 13.5 has an exact binary form.
    EXPECT_EQ(layout::kBoldPointSize, 13.5);
    EXPECT_EQ(layout::kBoldWeight, 700);
}

// Every place is a whole number of pixels at 15 twips each, inside the
// 634 x 455 px client area (or the frame, for the option buttons), and no
// two controls of one parent overlap.
TEST(ControlLayout, ControlsFitTheirParentWithoutOverlapping) {
    EXPECT_EQ(layout::pixels(layout::kClientWidth), 634);
    EXPECT_EQ(layout::pixels(layout::kClientHeight), 455);
    // Children's places count from the parent's top-left corner, so only the parent's width and
    // height are used. That is why the frame can be passed as it stands, with its own left and top
    // ignored.
    const auto check_children = [](const std::vector<std::pair<std::string, Rect>>& children,
                                   const Rect& parent) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            const auto& [name, r] = children[i];
            SCOPED_TRACE(name);
            for (int value : {r.left, r.top, r.width, r.height}) {
                // A remainder could vanish in the conversion to pixels and leave the row tests
                // passing, so the twips themselves are checked.
                EXPECT_EQ(value % layout::kTwipsPerPixel, 0);
            }
            EXPECT_GE(r.left, 0);
            EXPECT_GE(r.top, 0);
            // A child may reach its parent's edge but not pass it: \"sav\" ends at 520 + 113 = 633
            // of 634 pixels.
            EXPECT_LE(r.left + r.width, parent.width);
            EXPECT_LE(r.top + r.height, parent.height);
            // Starting after i tests each pair once and never a control against itself; overlap
            // gives the same answer either way round.
            for (std::size_t k = i + 1; k < children.size(); ++k) {
                EXPECT_FALSE(overlap(r, children[k].second)) << "meets " << children[k].first;
            }
        }
    };
    std::vector<std::pair<std::string, Rect>> controls, options;
    // Filled in when the loop meets the frame. If no control had that name it would stay empty,
    // and the options would fail to fit inside it.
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
    // Adds top and height in twips before converting, so the edge is converted once. For
    // \"interp\" that is 144 + 297 = 441 pixels, and for \"selected\" 408 + 33.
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
    // Both come to 129: 48 + 81 for the button and 64 + 65 for the box.
    EXPECT_EQ(bottom_px("sv"), bottom_px("quest"));
}

// Controls and options share one run of positions. Once sorted, each value must equal its index,
// so a gap or a repeat shows up: 0, 1, 1, 3 fails at index 2. The size check then fixes the end of
// the run at 17.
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
    // Stops the test on a wrong count, since the lines below index both entries.
    ASSERT_EQ(layout::kMenuCommands.size(), 2u);
    EXPECT_EQ(layout::kMenuCommands[0].name, "wh");
    // The ampersand belongs to the caption and marks the letter after it as the access key: W here
    // and R for the other command, so the two do not clash.
    EXPECT_EQ(layout::kMenuCommands[0].caption, "&WHAT IS THIS?");
    EXPECT_EQ(layout::kMenuCommands[1].name, "reg");
    EXPECT_EQ(layout::kMenuCommands[1].caption, "&Register");
}

TEST(ControlLayout, TwipsBecomePixelsAtAnyDensity) {
    // An inch is 1440 twips, so the result is twips * dpi / 1440, rounded to the nearest pixel.
    // 1215 twips give 101.25 at 120 dpi, which becomes 101, and 121.5 at 144 dpi, which becomes
    // 122; plain truncation would fail that case. The last case is the width of the client area.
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
