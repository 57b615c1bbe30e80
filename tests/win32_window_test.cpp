// The real Win32 window, created in this process and driven by messages as
// the dialog manager and the controls receive them from the keyboard.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/reading_composer.h"
#include "engine/reference_table.h"
#include "journal/journal_file.h"
#include "tests/journal_test_support.h"
#include "ui/texts.h"
#include "ui/win32/control_ids.h"
#include "ui/win32/main_window.h"
#include "ui/win32/message_box.h"
#include "windows/win32_text.h"

namespace veldrim {
namespace {

using layout::Box;

std::wstring window_text(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring class_of(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// Whether the control has a non-client area (a frame) around its client area.
// The window skips WM_NCPAINT for its controls without a sunken edge, which
// holds only while they have none.
bool has_frame(HWND control) {
    RECT window{}, client{};
    GetWindowRect(control, &window);
    GetClientRect(control, &client);
    return window.right - window.left != client.right ||
           window.bottom - window.top != client.bottom;
}

std::string record(std::string_view question, std::string_view interpretation) {
    return std::string(question) + "\r\n\r\n" + std::string(interpretation) + "\r\n";
}

// The reference the window shows, found by its name.
int shown_reference(const std::string& name) {
    for (int number = 1; number <= kReferenceCount; ++number) {
        if (compose_reading(number, std::nullopt).name == name) {
            return number;
        }
    }
    return 0;
}

// A fresh window in a fresh working directory, with every message box it
// shows answered at once and kept for the test to look at.
class WindowTest : public JournalTest {
  protected:
    void SetUp() override {
        JournalTest::SetUp();
        set_message_box_answer([this](const MessageBoxRequest& box) { boxes_.push_back(box); });
        window_.emplace();
        window_->open();
        pump();
    }

    void TearDown() override {
        window_.reset();
        set_message_box_answer(nullptr);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
        JournalTest::TearDown();
    }

    // Runs every waiting message as the program's loop does; true when the
    // window asked the program to end.
    bool pump() {
        bool quit = false;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                quit = true;
            } else if (!window_ || !window_->handle_dialog_key(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        return quit;
    }

    // A key pressed and released where the focus is, through the dialog
    // manager and then the control, as the program's loop hands it on.
    void press(UINT key, bool shift = false, bool ctrl = false) {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        keys[VK_CONTROL] = ctrl ? 0x80 : 0;
        SetKeyboardState(keys);
        for (UINT message : {WM_KEYDOWN, WM_KEYUP}) {
            MSG msg{GetFocus(), message, key, message == WM_KEYUP ? 0xC0000001 : 1, 0, {}};
            if (!window_->handle_dialog_key(msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            pump();
        }
        keys[VK_SHIFT] = keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
    }

    void type(std::wstring_view text) {
        for (wchar_t c : text) {
            SendMessageW(GetFocus(), WM_CHAR, c, 1);
        }
    }

    HWND control(std::string_view name) const {
        const auto row = std::ranges::find(layout::kControls, name, &layout::Control::name);
        return row == layout::kControls.end() ? nullptr : window_->control(*row);
    }
    HWND option(short index) const { return GetDlgItem(main(), win32::option_id(index)); }
    HWND main() const { return window_->handle(); }

    void click(HWND button) {
        SendMessageW(button, BM_CLICK, 0, 0);
        pump();
    }

    std::string text(Box box) const { return window_->text(box); }

    std::optional<MainWindow> window_;
    std::vector<MessageBoxRequest> boxes_;
};

// --- The window itself -------------------------------------------------------

TEST_F(WindowTest, IsAFixedCaptionedWindowWithoutMinimizeOrMaximizeBox) {
    const LONG_PTR style = GetWindowLongPtrW(main(), GWL_STYLE);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & WS_THICKFRAME) << "resizable";
    EXPECT_FALSE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_EQ(window_text(main()), L"Tamsett's VELDRIM");
}

RECT work_area(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

TEST_F(WindowTest, OpensMaximizedWithItsRestoredPlaceCentred) {
    EXPECT_TRUE(IsWindowVisible(main()));
    EXPECT_TRUE(IsZoomed(main()));

    ShowWindow(main(), SW_RESTORE);
    pump();
    RECT client{}, frame{};
    GetClientRect(main(), &client);
    GetWindowRect(main(), &frame);
    const UINT dpi = GetDpiForWindow(main());
    const RECT work = work_area(main());
    // The frame of the layout's client area, or as much of it as the work
    // area holds.
    RECT whole{0, 0, MulDiv(634, static_cast<int>(dpi), 96),
               MulDiv(455, static_cast<int>(dpi), 96)};
    AdjustWindowRectExForDpi(&whole, static_cast<DWORD>(GetWindowLongPtrW(main(), GWL_STYLE)), TRUE,
                             static_cast<DWORD>(GetWindowLongPtrW(main(), GWL_EXSTYLE)), dpi);
    const LONG width = std::min(whole.right - whole.left, work.right - work.left);
    const LONG height = std::min(whole.bottom - whole.top, work.bottom - work.top);
    EXPECT_EQ(frame.right - frame.left, width);
    EXPECT_EQ(frame.bottom - frame.top, height);
    if (width == whole.right - whole.left && height == whole.bottom - whole.top) {
        EXPECT_EQ(client.right, MulDiv(634, static_cast<int>(dpi), 96));
        EXPECT_EQ(client.bottom, MulDiv(455, static_cast<int>(dpi), 96));
    }
    EXPECT_NEAR(frame.left + frame.right, work.left + work.right, 1);
    EXPECT_NEAR(frame.top + frame.bottom, work.top + work.bottom, 1);
}

TEST_F(WindowTest, ShowsTheSunIconAtBothSizes) {
    for (auto [which, side] : {std::pair{GCLP_HICON, 32}, std::pair{GCLP_HICONSM, 16}}) {
        SCOPED_TRACE(side);
        const auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(main(), which));
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP colours{};
        GetObjectW(info.hbmColor, sizeof colours, &colours);
        EXPECT_EQ(colours.bmWidth, MulDiv(side, static_cast<int>(GetDpiForWindow(main())), 96));
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
}

TEST_F(WindowTest, MenuBarHoldsTwoCommandsWithoutDropDowns) {
    HMENU bar = GetMenu(main());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    const wchar_t* captions[] = {L"&WHAT IS THIS?", L"&Register"};
    for (int i = 0; i < 2; ++i) {
        wchar_t caption[64] = {};
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_SUBMENU | MIIM_STATE | MIIM_STRING | MIIM_FTYPE;
        item.dwTypeData = caption;
        item.cch = 64;
        ASSERT_TRUE(GetMenuItemInfoW(bar, static_cast<UINT>(i), TRUE, &item));
        EXPECT_STREQ(caption, captions[i]);
        EXPECT_EQ(item.hSubMenu, nullptr) << "a drop-down list";
        EXPECT_FALSE(item.fState & (MFS_DISABLED | MFS_CHECKED));
    }
}

TEST_F(WindowTest, DeclaresPerMonitorDensityAwareness) {
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()),
              DPI_AWARENESS_PER_MONITOR_AWARE);
}

// The manifest as the program's resources hold it (this program has the same).
std::string embedded_manifest() {
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_MANIFEST);
    if (found == nullptr) {
        return {};
    }
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
    return std::string(bytes, SizeofResource(nullptr, found));
}

OSVERSIONINFOW version_by(bool (*ask)(OSVERSIONINFOW&)) {
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    ask(version);
    return version;
}

TEST(Manifest, DeclaresLongPathsAndTheWindowsVersionsItWasBuiltFor) {
    EXPECT_NE(
        embedded_manifest().find("<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/"
                                 "WindowsSettings\">true</longPathAware>"),
        std::string::npos);
    // Windows 8.1 and later tell a program not built for them that they are 8.
    const OSVERSIONINFOW told = version_by([](OSVERSIONINFOW& v) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        return GetVersionExW(&v) != 0;
#pragma GCC diagnostic pop
    });
    const OSVERSIONINFOW real = version_by([](OSVERSIONINFOW& v) {
        using RtlGetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
        const auto get = reinterpret_cast<RtlGetVersion>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
        return get && get(&v) == 0;
    });
    std::cout << "Windows " << real.dwMajorVersion << "." << real.dwMinorVersion << ", told "
              << told.dwMajorVersion << "." << told.dwMinorVersion << "\n";
    EXPECT_EQ(told.dwMajorVersion, real.dwMajorVersion);
    EXPECT_EQ(told.dwMinorVersion, real.dwMinorVersion);
}

// --- Places, styles and fonts ------------------------------------------------

RECT place_in_client(HWND main, HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

LOGFONTW font_of(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    return font;
}

// Every control of the table, and every option button, at its twips in the
// pixels of `dpi`, less how far the client area is scrolled: 1440 twips to
// the inch, rounded to the nearest pixel as the system's MulDiv rounds.
void expect_places_at(HWND main, UINT dpi, POINT scrolled = {}) {
    const auto expect_at = [&](HWND control, const layout::Rect& twips, std::string_view name) {
        SCOPED_TRACE(std::string(name));
        ASSERT_NE(control, nullptr);
        const RECT place = place_in_client(main, control);
        const auto scaled = [dpi](int value) { return MulDiv(value, static_cast<int>(dpi), 1440); };
        EXPECT_EQ(place.left, scaled(twips.left) - scrolled.x);
        EXPECT_EQ(place.top, scaled(twips.top) - scrolled.y);
        EXPECT_EQ(place.right - place.left, scaled(twips.width));
        EXPECT_EQ(place.bottom - place.top, scaled(twips.height));
    };
    for (const layout::Control& c : layout::kControls) {
        expect_at(GetDlgItem(main, win32::control_id(c)), c.place, c.name);
    }
    const layout::Rect frame = layout::kControls[11].place;
    for (const layout::Option& o : layout::kOptions) {
        expect_at(
            GetDlgItem(main, win32::option_id(o.index)),
            {frame.left + o.place.left, frame.top + o.place.top, o.place.width, o.place.height},
            o.caption);
    }
}

TEST_F(WindowTest, EveryControlStandsAtItsTableTwipsScaledByTheDensity) {
    const UINT dpi = GetDpiForWindow(main());
    std::cout << "the window's screen has " << dpi << " dots per inch\n";
    expect_places_at(main(), dpi);
}

TEST_F(WindowTest, AMoveToAScreenOfAnotherDensityScalesEveryControlAndKeepsTheTexts) {
    const UINT other = GetDpiForWindow(main()) == 144 ? 96 : 144;
    window_->set_text(Box::quest, "kept\r\nas typed");
    ShowWindow(main(), SW_RESTORE);
    pump();
    // The system suggests a frame for the new density, here near the corner
    // of the work area rather than where the window is.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(main(), MONITOR_DEFAULTTONEAREST), &monitor);
    RECT suggested{0, 0, MulDiv(634, static_cast<int>(other), 96),
                   MulDiv(455, static_cast<int>(other), 96)};
    AdjustWindowRectExForDpi(&suggested, static_cast<DWORD>(GetWindowLongPtrW(main(), GWL_STYLE)),
                             TRUE, static_cast<DWORD>(GetWindowLongPtrW(main(), GWL_EXSTYLE)),
                             other);
    OffsetRect(&suggested, monitor.rcWork.left + 8 - suggested.left,
               monitor.rcWork.top + 8 - suggested.top);
    RECT before{};
    GetWindowRect(main(), &before);
    ASSERT_FALSE(EqualRect(&before, &suggested));
    SendMessageW(main(), WM_DPICHANGED, MAKEWPARAM(other, other),
                 reinterpret_cast<LPARAM>(&suggested));
    pump();
    RECT frame{};
    GetWindowRect(main(), &frame);
    EXPECT_TRUE(EqualRect(&frame, &suggested))
        << frame.left << "," << frame.top << " " << frame.right - frame.left << "x"
        << frame.bottom - frame.top << " for " << suggested.left << "," << suggested.top << " "
        << suggested.right - suggested.left << "x" << suggested.bottom - suggested.top;
    expect_places_at(main(), other);
    EXPECT_EQ(font_of(control("Label1")).lfHeight, -MulDiv(18, static_cast<int>(other), 96));
    EXPECT_EQ(text(Box::quest), "kept\r\nas typed");
    EXPECT_EQ(text(Box::sav), "save.txt");
}

// However small the work area, the frame keeps to it, title bar and all, and
// every control stays within reach: of the keyboard, which scrolls the focus
// into view, and of the scroll bars, which show only where the layout does not
// fit the client area. Where it fits, nothing moves.
class WindowOnTheScreen : public WindowTest, public testing::WithParamInterface<bool> {};

TEST_P(WindowOnTheScreen, KeepsItsFrameThereAndEveryControlWithinReach) {
    const bool maximized = GetParam();
    if (!maximized) {
        ShowWindow(main(), SW_RESTORE);
        pump();
    }
    ASSERT_EQ(IsZoomed(main()) != 0, maximized);
    const UINT dpi = GetDpiForWindow(main());
    const RECT work = work_area(main());
    RECT frame{}, client{};
    GetWindowRect(main(), &frame);
    GetClientRect(main(), &client);
    TITLEBARINFO title{};
    title.cbSize = sizeof title;
    ASSERT_TRUE(GetTitleBarInfo(main(), &title));
    RECT on_screen{};
    EXPECT_TRUE(IntersectRect(&on_screen, &title.rcTitleBar, &work) &&
                EqualRect(&on_screen, &title.rcTitleBar))
        << "the title bar leaves the work area";
    if (!maximized) {
        EXPECT_TRUE(IntersectRect(&on_screen, &frame, &work) && EqualRect(&on_screen, &frame))
            << "the frame leaves the work area";
    }
    const SIZE whole{MulDiv(634, static_cast<int>(dpi), 96),
                     MulDiv(455, static_cast<int>(dpi), 96)};
    const LONG_PTR style = GetWindowLongPtrW(main(), GWL_STYLE);
    const bool across = style & WS_HSCROLL, down = style & WS_VSCROLL;
    std::cout << "work area " << work.right - work.left << "x" << work.bottom - work.top
              << ", client area " << client.right << "x" << client.bottom << " of " << whole.cx
              << "x" << whole.cy << (across ? ", scrolls across" : "")
              << (down ? ", scrolls down" : "") << "\n";
    EXPECT_EQ(across, whole.cx > client.right);
    EXPECT_EQ(down, whole.cy > client.bottom);

    // Every tab stop, and every option by the arrow keys, stands whole in the
    // client area once the keyboard gives it the focus.
    const auto expect_focus_in_view = [&](const char* how) {
        SCOPED_TRACE(std::string(how) + " to " + to_utf8(window_text(GetFocus())) + " #" +
                     std::to_string(GetDlgCtrlID(GetFocus())));
        const RECT place = place_in_client(main(), GetFocus());
        EXPECT_GE(place.left, 0);
        EXPECT_GE(place.top, 0);
        EXPECT_LE(place.right, client.right);
        EXPECT_LE(place.bottom, client.bottom);
    };
    for (int stop = 0; stop < 7; ++stop) {
        press(VK_TAB);
        expect_focus_in_view("Tab");
    }
    press(VK_TAB, true);
    for (int option = 0; option < 6; ++option) {
        press(VK_DOWN);
        expect_focus_in_view("Down");
    }
    for (int stop = 0; stop < 7; ++stop) {
        press(VK_TAB, true);
        expect_focus_in_view("Shift+Tab");
    }

    // The scroll bars take the layout's far corner to the client area's, and
    // back; the wheel scrolls down.
    SendMessageW(main(), WM_HSCROLL, SB_RIGHT, 0);
    SendMessageW(main(), WM_VSCROLL, SB_BOTTOM, 0);
    expect_places_at(main(), dpi,
                     {across ? whole.cx - client.right : 0, down ? whole.cy - client.bottom : 0});
    SendMessageW(main(), WM_HSCROLL, SB_LEFT, 0);
    SendMessageW(main(), WM_VSCROLL, SB_TOP, 0);
    expect_places_at(main(), dpi);
    SendMessageW(main(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_EQ(place_in_client(main(), control("Label1")).top < MulDiv(8, static_cast<int>(dpi), 96),
              down);
}

INSTANTIATE_TEST_SUITE_P(BothStates, WindowOnTheScreen, testing::Bool(),
                         [](const auto& info) { return info.param ? "Maximized" : "Restored"; });

// The wheel over a window too small for the layout, with each setting of the
// lines a notch scrolls (the same for the characters across). Turns of a few
// hundredths of a notch, as touchpads and finer wheels send, scroll as far
// together as a notch does; a turn the other way drops what had not yet made
// a line. Turned or tilted over a control that does not scroll, the wheel
// scrolls the window.
struct WheelSetting {
    const char* name;
    UINT lines;
};

class WindowWheel : public WindowTest, public testing::WithParamInterface<WheelSetting> {
  protected:
    void SetUp() override {
        SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines_before_, 0);
        SystemParametersInfoW(SPI_GETWHEELSCROLLCHARS, 0, &chars_before_, 0);
        WindowTest::SetUp();
        ShowWindow(main(), SW_RESTORE);
        const UINT dpi = GetDpiForWindow(main());
        SetWindowPos(main(), nullptr, 0, 0, MulDiv(634 / 3, static_cast<int>(dpi), 96),
                     MulDiv(455 / 3, static_cast<int>(dpi), 96), SWP_NOZORDER | SWP_NOMOVE);
        pump();
        line_ = MulDiv(16, static_cast<int>(dpi), 96);
    }
    void TearDown() override {
        SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, lines_before_, nullptr, 0);
        SystemParametersInfoW(SPI_SETWHEELSCROLLCHARS, chars_before_, nullptr, 0);
        WindowTest::TearDown();
    }

    // One turn of the wheel, or tilt across; forward and right are positive.
    void turn(int delta, UINT message = WM_MOUSEWHEEL) {
        SendMessageW(main(), message, MAKEWPARAM(0, static_cast<WORD>(delta)), 0);
    }
    int position(int bar) const { return GetScrollPos(main(), bar); }
    void back_to_the_start() {
        SendMessageW(main(), WM_HSCROLL, SB_LEFT, 0);
        SendMessageW(main(), WM_VSCROLL, SB_TOP, 0);
    }

    int line_ = 0;

  private:
    UINT lines_before_ = 3, chars_before_ = 3;
};

TEST_P(WindowWheel, SmallTurnsAddUpToANotchAndATurnBackDropsTheirRest) {
    const UINT lines = GetParam().lines;
    ASSERT_TRUE(SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, lines, nullptr, 0));
    ASSERT_TRUE(SystemParametersInfoW(SPI_SETWHEELSCROLLCHARS, lines, nullptr, 0));
    const LONG_PTR style = GetWindowLongPtrW(main(), GWL_STYLE);
    ASSERT_TRUE((style & WS_HSCROLL) && (style & WS_VSCROLL)) << "the layout fits";
    RECT client{};
    GetClientRect(main(), &client);

    struct Way {
        const char* name;
        UINT message;
        int bar, sign, page;
    };
    for (const Way& way : {Way{"down", WM_MOUSEWHEEL, SB_VERT, -1, client.bottom},
                           Way{"across", WM_MOUSEHWHEEL, SB_HORZ, 1, client.right}}) {
        SCOPED_TRACE(way.name);
        // Lines that pass a page make a page.
        const bool pages = lines == WHEEL_PAGESCROLL || static_cast<int>(lines) * line_ > way.page;
        const int notch = pages ? way.page : static_cast<int>(lines) * line_;
        std::cout << way.name << ": a notch scrolls " << notch << " of a page of " << way.page
                  << "\n";
        back_to_the_start();
        turn(way.sign * WHEEL_DELTA, way.message);
        EXPECT_EQ(position(way.bar), notch);
        back_to_the_start();
        for (int i = 0; i < 40; ++i) {
            turn(way.sign * 3, way.message);
        }
        EXPECT_EQ(position(way.bar), notch) << "40 turns of 3";

        // Just short of a line, then a little the other way, then as much
        // again: nothing scrolls, as the turn back dropped the first. One
        // more makes the line.
        back_to_the_start();
        const int short_of_a_line = (WHEEL_DELTA - 1) / (pages ? 1 : static_cast<int>(lines));
        turn(way.sign * short_of_a_line, way.message);
        EXPECT_EQ(position(way.bar), 0) << "short of a line";
        turn(-way.sign, way.message);
        turn(way.sign * short_of_a_line, way.message);
        EXPECT_EQ(position(way.bar), 0) << "after a turn back";
        turn(way.sign, way.message);
        EXPECT_EQ(position(way.bar), pages ? way.page : line_) << "a line";

        // Over a label, a button or the frame, which leave the wheel to the
        // window.
        for (const char* child : {"Label1", "search", "which"}) {
            back_to_the_start();
            SendMessageW(control(child), way.message,
                         MAKEWPARAM(0, static_cast<WORD>(way.sign * WHEEL_DELTA)), 0);
            EXPECT_EQ(position(way.bar), notch) << "over " << child;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, WindowWheel,
                         testing::Values(WheelSetting{"ThreeLines", 3}, WheelSetting{"OneLine", 1},
                                         WheelSetting{"SevenLines", 7},
                                         WheelSetting{"MoreThanAPage", 100},
                                         WheelSetting{"APage", WHEEL_PAGESCROLL}),
                         [](const auto& info) { return std::string(info.param.name); });

// A frame suggested for a new density that the work area cannot hold is
// narrowed to it.
TEST_F(WindowTest, AMoveToAnotherDensityKeepsTheFrameToTheWorkArea) {
    ShowWindow(main(), SW_RESTORE);
    pump();
    const UINT dpi = GetDpiForWindow(main());
    const RECT work = work_area(main());
    RECT suggested = work;
    InflateRect(&suggested, 40, 30);
    SendMessageW(main(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    pump();
    RECT frame{};
    GetWindowRect(main(), &frame);
    EXPECT_TRUE(EqualRect(&frame, &work))
        << frame.left << "," << frame.top << " " << frame.right - frame.left << "x"
        << frame.bottom - frame.top;
}

// A few places written out by hand in pixels at 96 dots per inch, so that a
// wrong table cannot pass by agreeing with itself.
struct PixelPlace {
    const char* name;
    short option_index;  // 0 for a control of the client area
    LONG left, top, width, height;
};

class WindowPixelPlaces : public WindowTest, public testing::WithParamInterface<PixelPlace> {};

TEST_P(WindowPixelPlaces, MatchesTheLayoutAt96Dpi) {
    const PixelPlace& p = GetParam();
    const int dpi = static_cast<int>(GetDpiForWindow(main()));
    HWND c = p.option_index ? option(p.option_index) : control(p.name);
    const RECT place = place_in_client(main(), c);
    EXPECT_EQ(place.left, MulDiv(p.left, dpi, 96));
    EXPECT_EQ(place.top, MulDiv(p.top, dpi, 96));
    EXPECT_EQ(place.right - place.left, MulDiv(p.width, dpi, 96));
    EXPECT_EQ(place.bottom - place.top, MulDiv(p.height, dpi, 96));
}

INSTANTIATE_TEST_SUITE_P(ByHand, WindowPixelPlaces,
                         testing::Values(PixelPlace{"quest", 0, 8, 64, 193, 65},
                                         PixelPlace{"sav", 0, 520, 0, 113, 33},
                                         PixelPlace{"sv", 0, 208, 48, 81, 81},
                                         PixelPlace{"interp", 0, 280, 144, 345, 297},
                                         PixelPlace{"search", 0, 40, 296, 129, 41},
                                         PixelPlace{"which", 0, 8, 136, 241, 57},
                                         PixelPlace{"TRUTH", 5, 8 + 152, 136 + 16, 73, 13},
                                         PixelPlace{"MONEY", 2, 8 + 8, 136 + 32, 65, 13}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ControlStyle {
    const char* name;
    const wchar_t* window_class;
    LONG_PTR required;
    LONG_PTR forbidden;
    bool sunken;
};

class WindowControlStyles : public WindowTest, public testing::WithParamInterface<ControlStyle> {};

TEST_P(WindowControlStyles, AreTheDesktopsOwnControlsAsLaidOut) {
    const ControlStyle& s = GetParam();
    HWND c = control(s.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(class_of(c), s.window_class);
    const LONG_PTR style = GetWindowLongPtrW(c, GWL_STYLE);
    EXPECT_EQ(style & s.required, s.required) << std::hex << style;
    EXPECT_EQ(style & s.forbidden, 0) << std::hex << style;
    EXPECT_EQ((GetWindowLongPtrW(c, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0, s.sunken);
    EXPECT_EQ(has_frame(c), s.sunken);
    EXPECT_TRUE(IsWindowEnabled(c));
    EXPECT_TRUE(IsWindowVisible(c));
}

constexpr LONG_PTR kScrollBars = WS_VSCROLL | WS_HSCROLL;
constexpr LONG_PTR kMultiLine = ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_TABSTOP;

INSTANTIATE_TEST_SUITE_P(
    AllKinds, WindowControlStyles,
    testing::Values(
        ControlStyle{"Label1", L"Static", SS_LEFT, WS_TABSTOP | SS_CENTER | SS_RIGHT, false},
        ControlStyle{"Label5", L"Static", SS_LEFT, WS_TABSTOP | SS_CENTER | SS_RIGHT, false},
        ControlStyle{"quest", L"Edit", kMultiLine, kScrollBars | ES_READONLY | ES_AUTOHSCROLL,
                     true},
        ControlStyle{"interp", L"Edit", kMultiLine, kScrollBars | ES_READONLY | ES_AUTOHSCROLL,
                     true},
        ControlStyle{"selected", L"Edit", WS_TABSTOP | ES_AUTOHSCROLL,
                     kScrollBars | ES_READONLY | ES_MULTILINE, true},
        ControlStyle{"sav", L"Edit", WS_TABSTOP | ES_AUTOHSCROLL,
                     kScrollBars | ES_READONLY | ES_MULTILINE, true},
        ControlStyle{"search", L"Button", WS_TABSTOP, BS_DEFPUSHBUTTON, false},
        ControlStyle{"sv", L"Button", WS_TABSTOP | BS_MULTILINE, BS_DEFPUSHBUTTON, false},
        ControlStyle{"which", L"Button", BS_GROUPBOX, WS_TABSTOP, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing of the program imports comctl32: its manifest alone must bring the
// common controls of version 6, which alone answer BCM_GETIDEALSIZE.
TEST_F(WindowTest, ButtonsAreTheCommonControlsOfVersionSix) {
    for (const char* name : {"search", "sv"}) {
        SIZE ideal{};
        EXPECT_TRUE(
            SendMessageW(control(name), BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)))
            << name;
        EXPECT_GT(ideal.cx, 0) << name;
    }
}

TEST_F(WindowTest, NoBoxHasALengthLimit) {
    for (Box box : {Box::quest, Box::selected, Box::sav, Box::interp}) {
        SCOPED_TRACE(std::string(layout::box_name(box)));
        EXPECT_GE(
            static_cast<DWORD>(SendMessageW(control(layout::box_name(box)), EM_GETLIMITTEXT, 0, 0)),
            0x7FFFFFFEu);
    }
}

TEST_F(WindowTest, OptionsAreAutomaticRadioButtonsInOneGroupStartingAtLove) {
    for (const layout::Option& o : layout::kOptions) {
        SCOPED_TRACE(std::string(o.caption));
        const LONG_PTR style = GetWindowLongPtrW(option(o.index), GWL_STYLE);
        EXPECT_EQ(style & BS_TYPEMASK, BS_AUTORADIOBUTTON);
        EXPECT_EQ((style & WS_GROUP) != 0, o.index == 1);
        EXPECT_FALSE(has_frame(option(o.index)));
        EXPECT_EQ(window_text(option(o.index)), to_wide(o.caption));
    }
    // One group: the next item of the group after each, by the arrow keys.
    const short arrow_order[] = {1, 2, 3, 4, 6, 5, 1};
    for (int i = 0; i + 1 < 7; ++i) {
        EXPECT_EQ(GetNextDlgGroupItem(main(), option(arrow_order[i]), FALSE),
                  option(arrow_order[i + 1]))
            << "after option " << arrow_order[i];
    }
}

// The face the font mapper really gives for a control's font, and its weight.
std::wstring face_given(HWND control, TEXTMETRICW* given = nullptr) {
    HDC dc = GetDC(control);
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    ReleaseDC(control, dc);
    if (given) {
        *given = metrics;
    }
    return face;
}

int CALLBACK note_face(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool system_has_face(const wchar_t* face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcscpy(wanted.lfFaceName, face);
    bool found = false;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(dc, &wanted, note_face, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

// The bold font as the font mapper really gives it, at every density: drawn
// from outlines, its letters within a pixel of 13.5 points, bold. Where "MS
// Sans Serif" is a bitmap face, as on Windows and under wine, that takes a
// scalable sans-serif face in its place.
TEST_F(WindowTest, CaptionsAreBoldThirteenAndAHalfPointsTheRestTheMessageFont) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    const UINT dpi = GetDpiForWindow(main());
    ASSERT_TRUE(
        SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi));
    const int asked = MulDiv(18, static_cast<int>(dpi), 96);  // 13.5 pt
    TEXTMETRICW given{};
    const std::wstring face = face_given(control("Label1"), &given);
    std::cout << "bold captions asked as \"" << to_utf8(font_of(control("Label1")).lfFaceName)
              << "\" got \"" << to_utf8(face) << "\", letters "
              << given.tmHeight - given.tmInternalLeading << " px high of " << asked
              << " asked, weight " << given.tmWeight << ", "
              << (given.tmPitchAndFamily & TMPF_VECTOR ? "outline" : "bitmap") << "; MS Sans Serif "
              << (system_has_face(L"MS Sans Serif") ? "present" : "missing") << "\n";
    const std::vector<std::wstring> faces = {L"MS Sans Serif", L"Microsoft Sans Serif", L"Arial"};
    for (const layout::Control& c : layout::kControls) {
        SCOPED_TRACE(std::string(c.name));
        const LOGFONTW font = font_of(control(c.name));
        if (c.font == layout::Font::Bold) {
            EXPECT_NE(std::find(faces.begin(), faces.end(), font.lfFaceName), faces.end())
                << to_utf8(font.lfFaceName);
            EXPECT_EQ(font.lfHeight, -asked);
            EXPECT_EQ(font.lfWeight, FW_BOLD);
            EXPECT_FALSE(font.lfItalic || font.lfUnderline || font.lfStrikeOut);
            EXPECT_EQ(font.lfCharSet, ANSI_CHARSET);
            face_given(control(c.name), &given);
            EXPECT_TRUE(given.tmPitchAndFamily & TMPF_VECTOR) << "a bitmap face";
            EXPECT_NEAR(given.tmHeight - given.tmInternalLeading, asked, 1);
            EXPECT_GE(given.tmWeight, FW_BOLD);
        } else {
            EXPECT_STREQ(font.lfFaceName, metrics.lfMessageFont.lfFaceName);
            EXPECT_EQ(font.lfHeight, metrics.lfMessageFont.lfHeight);
            EXPECT_EQ(font.lfWeight, metrics.lfMessageFont.lfWeight);
        }
    }
    for (const layout::Option& o : layout::kOptions) {
        EXPECT_STREQ(font_of(option(o.index)).lfFaceName, metrics.lfMessageFont.lfFaceName);
        EXPECT_EQ(font_of(option(o.index)).lfHeight, metrics.lfMessageFont.lfHeight);
    }
}

// --- A desktop set to bigger text --------------------------------------------

// The caption of `control` in its own font: its extent, and the font's metrics.
SIZE caption_extent(HWND control, TEXTMETRICW& metrics) {
    const std::wstring caption = window_text(control);
    HDC dc = GetDC(control);
    const HGDIOBJ before =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, before);
    ReleaseDC(control, dc);
    return extent;
}

struct MessageFont {
    const char* case_name;
    int height;  // pixels at 96 dots per inch
    bool while_open;
    bool captions_keep_it;
};

// The desktop's message font at another height for the test's length, set
// before the window is made or while it is open. A desktop where the user
// made text bigger gives it so.
class WindowWithMessageFont : public WindowTest, public testing::WithParamInterface<MessageFont> {
  protected:
    void SetUp() override {
        desktop_.cbSize = sizeof desktop_;
        ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof desktop_, &desktop_, 0));
        saved_ = true;
        if (!GetParam().while_open) {
            set_message_font();
        }
        WindowTest::SetUp();
        if (GetParam().while_open) {
            set_message_font();
            SendMessageW(main(), WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
            pump();
        }
    }

    void TearDown() override {
        WindowTest::TearDown();
        if (saved_) {
            SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof desktop_, &desktop_, 0);
        }
    }

    void set_message_font() {
        NONCLIENTMETRICSW metrics = desktop_;
        metrics.lfMessageFont.lfHeight =
            -MulDiv(GetParam().height, static_cast<int>(GetDpiForSystem()), 96);
        ASSERT_TRUE(SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    }

    NONCLIENTMETRICSW desktop_{};
    bool saved_ = false;
};

TEST_P(WindowWithMessageFont, OptionAndFrameCaptionsFitTheirBoxesAndTheBoxesKeepTheFont) {
    const int dpi = static_cast<int>(GetDpiForWindow(main()));
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                                           static_cast<UINT>(dpi)));
    const LONG message = -MulDiv(GetParam().height, dpi, 96);
    ASSERT_EQ(metrics.lfMessageFont.lfHeight, message) << "the desktop took no new font";
    for (const char* name : {"quest", "interp", "sav"}) {
        EXPECT_EQ(font_of(control(name)).lfHeight, message) << name;
    }
    const LONG captions = font_of(option(1)).lfHeight;
    std::cout << "message font " << message << " px, captions " << captions << " px at " << dpi
              << " dots per inch\n";
    if (GetParam().captions_keep_it) {
        EXPECT_EQ(captions, message);
    } else {
        EXPECT_GT(captions, message) << "not stepped down";
        // Stepped down only as far as the widest caption needs.
        EXPECT_LE(captions, -MulDiv(11, dpi, 96));
    }

    // Each option's caption right of its 13-pixel mark, as wide as the button
    // itself says it needs, and its letters within the button's height.
    for (const layout::Option& o : layout::kOptions) {
        SCOPED_TRACE(std::string(o.caption));
        HWND button = option(o.index);
        EXPECT_EQ(font_of(button).lfHeight, captions);
        RECT box{};
        GetClientRect(button, &box);
        TEXTMETRICW font{};
        const SIZE extent = caption_extent(button, font);
        EXPECT_LE(MulDiv(13, dpi, 96) + extent.cx, box.right);
        SIZE ideal{};
        ASSERT_TRUE(SendMessageW(button, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)));
        EXPECT_LE(ideal.cx, box.right);
        EXPECT_LE(font.tmHeight - font.tmInternalLeading, box.bottom);
    }
    // The frame's between its insets of 7 pixels, its letters above the
    // buttons.
    HWND frame = control("which");
    EXPECT_EQ(font_of(frame).lfHeight, captions);
    RECT box{};
    GetClientRect(frame, &box);
    TEXTMETRICW font{};
    EXPECT_LE(caption_extent(frame, font).cx + 2 * MulDiv(7, dpi, 96), box.right);
    EXPECT_LE(font.tmAscent,
              place_in_client(main(), option(1)).top - place_in_client(main(), frame).top);
}

INSTANTIATE_TEST_SUITE_P(Heights, WindowWithMessageFont,
                         testing::Values(MessageFont{"Of12Pixels", 12, false, true},
                                         MessageFont{"Of15Pixels", 15, false, false},
                                         MessageFont{"Of20Pixels", 20, false, false},
                                         MessageFont{"Of20PixelsSetWhileOpen", 20, true, false}),
                         [](const auto& info) { return std::string(info.param.case_name); });

// --- Texts and focus on opening ----------------------------------------------

TEST_F(WindowTest, OpensWithItsCaptionsTheDefaultFileNameAndTheFocusInTheQuestion) {
    for (const layout::Control& c : layout::kControls) {
        EXPECT_EQ(window_text(control(c.name)), to_wide(c.caption)) << c.name;
    }
    EXPECT_EQ(window_text(control("sav")), L"save.txt");
    EXPECT_EQ(window_text(control("Label5")),
              L"GENERAL MEANING, EDIT THIS TEXT TO SUIT YOUR NEEDS BEFORE SAVING...");
    EXPECT_EQ(window_text(control("which")), L"CATAGORY OF YOUR QUESTION?");
    EXPECT_EQ(GetFocus(), control("quest"));
    for (const layout::Option& o : layout::kOptions) {
        EXPECT_EQ(SendMessageW(option(o.index), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    }
    EXPECT_FALSE(window_->handlers().current_category());

    type(L"Will it rain?");
    EXPECT_EQ(text(Box::quest), "Will it rain?");
}

TEST_F(WindowTest, BoxesGiveAndTakeUtf8WithCrLfLineBreaks) {
    const std::string question =
        "Stra\xC3\x9F"
        "e \xE2\x98\x89?\r\nZweite Zeile";
    window_->set_text(Box::quest, question);
    EXPECT_EQ(window_text(control("quest")), L"Stra\u00DFe \u2609?\r\nZweite Zeile");
    EXPECT_EQ(text(Box::quest), question);

    SetFocus(control("interp"));
    type(L"one");
    press(VK_RETURN);
    type(L"two");
    EXPECT_EQ(text(Box::interp), "one\r\ntwo");
}

// --- Keyboard ----------------------------------------------------------------

TEST_F(WindowTest, TabAndShiftTabWalkTheTabOrder) {
    const std::vector<HWND> order = {control("quest"), control("search"), control("selected"),
                                     control("sav"),   control("interp"), control("sv"),
                                     option(1)};
    for (std::size_t i = 1; i <= order.size(); ++i) {
        press(VK_TAB);
        EXPECT_EQ(GetFocus(), order[i % order.size()]) << "Tab " << i;
    }
    for (std::size_t i = order.size(); i-- > 0;) {
        press(VK_TAB, true);
        EXPECT_EQ(GetFocus(), order[i]) << "Shift+Tab to " << i;
    }
}

TEST_F(WindowTest, ArrowKeysMarkTheOptionsInTabOrderAndTheCategoryFollows) {
    SetFocus(option(1));
    click(option(1));
    const char* order[] = {"MONEY", "ACTION", "HOPE", "OUTCOME", "TRUTH", "LOVE"};
    for (const char* expected : order) {
        press(VK_DOWN);
        ASSERT_TRUE(window_->handlers().current_category());
        EXPECT_EQ(*window_->handlers().current_category(), expected);
        EXPECT_EQ(window_text(GetFocus()), to_wide(expected));
        EXPECT_EQ(SendMessageW(GetFocus(), BM_GETCHECK, 0, 0), BST_CHECKED);
    }
    press(VK_UP);
    EXPECT_EQ(*window_->handlers().current_category(), "TRUTH");
    int checked = 0;
    for (const layout::Option& o : layout::kOptions) {
        checked += SendMessageW(option(o.index), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    EXPECT_EQ(checked, 1);
    // Tab leaves the group and comes back to its marked button.
    press(VK_TAB);
    EXPECT_EQ(GetFocus(), control("quest"));
    press(VK_TAB, true);
    EXPECT_EQ(GetFocus(), option(5));
}

// Windows' own radio buttons, when the keyboard brings them the focus while
// unmarked, tell their parent BN_CLICKED and stay unmarked; wine's do not.
// This does it for wine, counting in `clicks`.
LRESULT CALLBACK click_on_focus_as_windows_does(HWND button, UINT message, WPARAM w, LPARAM l,
                                                UINT_PTR, DWORD_PTR clicks) {
    if (message == WM_SETFOCUS && SendMessageW(button, BM_GETCHECK, 0, 0) == BST_UNCHECKED) {
        ++*reinterpret_cast<int*>(clicks);
        SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
    }
    return DefSubclassProc(button, message, w, l);
}

TEST_F(WindowTest, TabToAnUnmarkedOptionChoosesNoCategoryUntilItIsMarked) {
    int clicks = 0;
    for (const layout::Option& o : layout::kOptions) {
        SetWindowSubclass(option(o.index), click_on_focus_as_windows_does, 0,
                          reinterpret_cast<DWORD_PTR>(&clicks));
    }
    SetFocus(control("sv"));
    press(VK_TAB);
    ASSERT_EQ(GetFocus(), option(1));
    ASSERT_EQ(clicks, 1) << "the unmarked button told no BN_CLICKED";
    for (const layout::Option& o : layout::kOptions) {
        EXPECT_EQ(SendMessageW(option(o.index), BM_GETCHECK, 0, 0), BST_UNCHECKED) << o.caption;
    }
    EXPECT_FALSE(window_->handlers().current_category()) << "a category no button shows";

    press(VK_SPACE);
    EXPECT_EQ(SendMessageW(option(1), BM_GETCHECK, 0, 0), BST_CHECKED);
    ASSERT_TRUE(window_->handlers().current_category());
    EXPECT_EQ(*window_->handlers().current_category(), "LOVE");
}

// Esc presses no button and never closes the window, wherever the focus is;
// nor does Enter, but on a focused push button, which it presses (below), and
// in the multi-line boxes, where it starts a new line.
class WindowEnterAndEsc : public WindowTest, public testing::WithParamInterface<const char*> {};

TEST_P(WindowEnterAndEsc, PressNothingAndCloseNothing) {
    HWND focus = std::string_view(GetParam()) == "LOVE" ? option(1) : control(GetParam());
    SetFocus(focus);
    const bool multi_line = GetWindowLongPtrW(focus, GWL_STYLE) & ES_MULTILINE;
    press(VK_ESCAPE);
    if (focus != control("search") && focus != control("sv")) {
        press(VK_RETURN);
    }
    // A stray Esc sent straight to the control, past the dialog manager.
    SendMessageW(focus, WM_KEYDOWN, VK_ESCAPE, 1);
    SendMessageW(focus, WM_CHAR, VK_ESCAPE, 1);
    EXPECT_FALSE(pump()) << "the program was asked to end";
    ASSERT_TRUE(IsWindow(main()));
    EXPECT_TRUE(IsWindowVisible(main()));
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(text(Box::selected), "");
    EXPECT_FALSE(std::filesystem::exists("save.txt"));
    EXPECT_EQ(GetFocus(), focus);
    if (multi_line) {
        EXPECT_EQ(to_utf8(window_text(focus)), "\r\n");
    }
    EXPECT_EQ(text(Box::sav), "save.txt");
}

INSTANTIATE_TEST_SUITE_P(EveryStop, WindowEnterAndEsc,
                         testing::Values("quest", "search", "selected", "sav", "interp", "sv",
                                         "LOVE"));

// Enter presses the focused push button once for each press, however long
// it is held: its repeats press nothing.
TEST_F(WindowTest, EnterPressesTheFocusedButtonOnce) {
    SetFocus(control("search"));
    press(VK_RETURN);
    EXPECT_NE(text(Box::selected), "");
    EXPECT_EQ(GetFocus(), control("search"));

    SetFocus(control("sv"));
    for (LPARAM state : {LPARAM{1}, LPARAM{0x40000001}, LPARAM{0x40000001}, LPARAM{0xC0000001}}) {
        MSG msg{GetFocus(), state & 0x80000000 ? UINT{WM_KEYUP} : UINT{WM_KEYDOWN},
                VK_RETURN,  state,
                0,          {}};
        if (!window_->handle_dialog_key(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        pump();
    }
    const std::string record = "\r\n\r\n" + text(Box::interp) + "\r\n";
    EXPECT_EQ(read_file("save.txt"), record) << "one record for one held Enter";
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(GetFocus(), control("sv"));
}

// The keyboard reaching a box by Tab or Shift+Tab selects its whole text, as
// in a dialog, so that typing replaces it. Wine's dialog manager moves the
// focus itself; Windows' asks the window to, by WM_NEXTDLGCTL.
struct TabStop {
    const char* box;
    const char* from;
    bool shift;
};

class WindowTabIntoABox : public WindowTest, public testing::WithParamInterface<TabStop> {};

TEST_P(WindowTabIntoABox, SelectsItsWholeText) {
    const TabStop& t = GetParam();
    HWND box = control(t.box);
    SetWindowTextW(box, L"some text\r\nof two lines");
    for (bool by_message : {false, true}) {
        SCOPED_TRACE(by_message ? "WM_NEXTDLGCTL" : "the key");
        SetFocus(box);
        SendMessageW(box, EM_SETSEL, 2, 2);
        SetFocus(std::string_view(t.from) == "LOVE" ? option(1) : control(t.from));
        if (by_message) {
            SendMessageW(main(), WM_NEXTDLGCTL, t.shift, 0);
        } else {
            press(VK_TAB, t.shift);
        }
        ASSERT_EQ(GetFocus(), box);
        DWORD start = 0, end = 0;
        SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, static_cast<DWORD>(GetWindowTextLengthW(box)));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBox, WindowTabIntoABox,
                         testing::Values(TabStop{"quest", "LOVE", false},
                                         TabStop{"selected", "search", false},
                                         TabStop{"sav", "interp", true},
                                         TabStop{"interp", "sv", true}),
                         [](const auto& info) { return std::string(info.param.box); });

// The multi-line boxes tell the dialog manager that they want Enter and the
// other keys, but not Tab, which moves on, nor Esc, which does nothing: a box
// that wants every key would take Tab on Windows.
TEST_F(WindowTest, MultiLineBoxesLeaveTabAndEscToTheDialogManager) {
    for (const char* name : {"quest", "interp"}) {
        for (int key : {VK_TAB, VK_ESCAPE, VK_RETURN, int{'A'}}) {
            SCOPED_TRACE(std::string(name) + " key " + std::to_string(key));
            MSG message{control(name), WM_KEYDOWN, static_cast<WPARAM>(key), 1, 0, {}};
            const LRESULT code =
                SendMessageW(control(name), WM_GETDLGCODE, static_cast<WPARAM>(key),
                             reinterpret_cast<LPARAM>(&message));
            const bool wanted = key == VK_RETURN || key == 'A';
            EXPECT_EQ((code & DLGC_WANTALLKEYS) != 0, wanted);
            EXPECT_FALSE(code & DLGC_WANTTAB);
        }
    }
}

TEST_F(WindowTest, ClosingTheWindowEndsTheProgram) {
    PostMessageW(main(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(pump());
    EXPECT_FALSE(IsWindow(main()));
}

// --- Readings ----------------------------------------------------------------

TEST_F(WindowTest, SearchShowsAReadingWithAndWithoutACategoryByteForByte) {
    click(control("search"));
    const int first = shown_reference(text(Box::selected));
    ASSERT_NE(first, 0) << text(Box::selected);
    EXPECT_EQ(text(Box::interp), compose_reading(first, std::nullopt).interpretation);

    click(option(1));
    EXPECT_EQ(*window_->handlers().current_category(), "LOVE");
    EXPECT_EQ(text(Box::interp), compose_reading(first, std::nullopt).interpretation)
        << "choosing a category recomposed the reading";

    window_->set_text(Box::interp, "my own edits");
    click(control("search"));
    const int second = shown_reference(text(Box::selected));
    ASSERT_NE(second, 0);
    EXPECT_EQ(text(Box::interp), compose_reading(second, "LOVE").interpretation);
    EXPECT_EQ(text(Box::quest), "");
    EXPECT_EQ(text(Box::sav), "save.txt");
}

TEST_F(WindowTest, TwoSavesAppendTwoRecordsOfTheBoxesTexts) {
    window_->set_text(Box::quest, "Will I find love?\r\nSoon?");
    click(option(1));
    click(control("search"));
    const std::string interpretation = text(Box::interp);
    click(control("sv"));
    window_->set_text(Box::interp, "edited\r\n");
    click(control("sv"));
    EXPECT_TRUE(boxes_.empty()) << "a save was reported";
    EXPECT_EQ(read_file("save.txt"), record("Will I find love?\r\nSoon?", interpretation) +
                                         record("Will I find love?\r\nSoon?", "edited\r\n"));
}

// A failed save shows one warning over the window, saying what the journal
// said, and leaves every text and the category as they were.
struct FailedSave {
    const char* case_name;
    const char* file_name;
};

class WindowFailedSave : public WindowTest, public testing::WithParamInterface<FailedSave> {};

TEST_P(WindowFailedSave, WarnsAndKeepsEveryText) {
    std::filesystem::create_directory("adir");
    const std::string name = GetParam().file_name;
    window_->set_text(Box::quest, "question\r\ntwo lines");
    click(option(2));
    click(control("search"));
    window_->set_text(Box::interp, "edited reading");
    window_->set_text(Box::sav, name);
    const std::string selected = text(Box::selected);

    std::string reason;
    try {
        append_reading(std::filesystem::path(std::u8string(name.begin(), name.end())), "q", "i");
        FAIL() << "the journal saved to " << name;
    } catch (const JournalError& error) {
        reason = error.reason();
    }

    click(control("sv"));
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].owner, main());
    EXPECT_EQ(boxes_[0].style, static_cast<UINT>(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(boxes_[0].title, to_wide(texts::kCaption));
    EXPECT_EQ(boxes_[0].text, to_wide(texts::save_failure_text(name, reason)));
    EXPECT_EQ(text(Box::quest), "question\r\ntwo lines");
    EXPECT_EQ(text(Box::interp), "edited reading");
    EXPECT_EQ(text(Box::selected), selected);
    EXPECT_EQ(text(Box::sav), name);
    EXPECT_EQ(*window_->handlers().current_category(), "MONEY");
    EXPECT_EQ(SendMessageW(option(2), BM_GETCHECK, 0, 0), BST_CHECKED);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowFailedSave,
                         testing::Values(FailedSave{"Directory", "adir"},
                                         FailedSave{"MissingDirectory", "missing\\save.txt"},
                                         FailedSave{"InvalidName", "a<b>.txt"}),
                         [](const auto& info) { return std::string(info.param.case_name); });

// --- Pasting -----------------------------------------------------------------

// A paste into a multi-line box inserts the clipboard's text at the caret,
// and the box gives it, and the journal saves it, with every line break CR
// LF, whichever a program copied; nothing where the clipboard holds no text.
struct Clipboard {
    const char* case_name;
    // CF_UNICODETEXT, CF_TEXT (ASCII here) or kNotText, a format of this
    // test's own; none for an empty clipboard.
    std::optional<UINT> format;
    std::wstring_view text;
    const char* inserted;
};
constexpr UINT kNotText = 0;

// The clipboard holding `text` in `format` alone, or nothing.
void put_on_clipboard(std::optional<UINT> format, std::wstring_view text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    if (format) {
        std::string bytes;
        if (*format == CF_TEXT) {
            std::ranges::transform(text, std::back_inserter(bytes),
                                   [](wchar_t c) { return static_cast<char>(c); });
            bytes += '\0';
        } else {
            const std::wstring wide = std::wstring(text) + L'\0';
            bytes.assign(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
        }
        HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
        std::memcpy(GlobalLock(copy), bytes.data(), bytes.size());
        GlobalUnlock(copy);
        SetClipboardData(*format == kNotText ? RegisterClipboardFormatW(L"veldrim test") : *format,
                         copy);
    }
    CloseClipboard();
}

// The ways a user pastes: WM_PASTE itself, and the keys.
struct PasteWay {
    const char* name;
    UINT key;  // 0 for the message
    bool shift, ctrl;
};
constexpr PasteWay kPasteWays[] = {{"WM_PASTE", 0, false, false},
                                   {"Ctrl+V", 'V', false, true},
                                   {"Shift+Insert", VK_INSERT, true, false}};

class WindowPaste : public WindowTest, public testing::WithParamInterface<Clipboard> {
  protected:
    void TearDown() override {
        put_on_clipboard(std::nullopt, {});
        WindowTest::TearDown();
    }
};

TEST_P(WindowPaste, InsertsTheClipboardsTextWithCrLfLineBreaks) {
    const Clipboard& c = GetParam();
    put_on_clipboard(c.format, c.text);
    const std::string pasted = std::string("kept") + c.inserted + "\r\n";
    for (Box box : {Box::quest, Box::interp}) {
        for (const PasteWay& way : kPasteWays) {
            SCOPED_TRACE(std::string(layout::box_name(box)) + " by " + way.name);
            HWND control = this->control(layout::box_name(box));
            SetFocus(control);
            SetWindowTextW(control, L"kept\r\n");
            SendMessageW(control, EM_SETSEL, 4, 4);
            if (way.key == 0) {
                SendMessageW(control, WM_PASTE, 0, 0);
            } else {
                press(way.key, way.shift, way.ctrl);
            }
            EXPECT_EQ(text(box), pasted);
        }
    }
    click(control("sv"));
    EXPECT_EQ(read_file("save.txt"), record(pasted, pasted));
}

INSTANTIATE_TEST_SUITE_P(
    Contents, WindowPaste,
    testing::Values(Clipboard{"LfAlone", CF_UNICODETEXT, L"one\ntwo", "one\r\ntwo"},
                    Clipboard{"CrAlone", CF_UNICODETEXT, L"one\rtwo", "one\r\ntwo"},
                    Clipboard{"CrLf", CF_UNICODETEXT, L"one\r\ntwo\r\n", "one\r\ntwo\r\n"},
                    Clipboard{"AllMixed", CF_UNICODETEXT, L"a\nb\rc\r\nd\n\re",
                              "a\r\nb\r\nc\r\nd\r\n\r\ne"},
                    Clipboard{"AnsiTextAlone", CF_TEXT, L"one\ntwo", "one\r\ntwo"},
                    Clipboard{"NotText", kNotText, L"one", ""},
                    Clipboard{"Empty", std::nullopt, {}, ""}),
    [](const auto& info) { return std::string(info.param.case_name); });

// Win32's boxes end their text at a NUL, so no name that holds one reaches the
// journal from the window: the box keeps what stands before it.
TEST_F(WindowTest, AFileNameIsCutAtANul) {
    window_->set_text(Box::sav, std::string("first\0second", 12));
    EXPECT_EQ(text(Box::sav), "first");
    click(control("sv"));
    EXPECT_TRUE(std::filesystem::exists("first"));
}

// --- Menu commands and their message boxes -----------------------------------

// The access keys as the keyboard gives them to the window: Alt+letter.
void press_access_key(HWND window, wchar_t letter) {
    PostMessageW(window, WM_SYSKEYDOWN, VK_MENU, 0x20000001);
    PostMessageW(window, WM_SYSCHAR, letter, 0x20000001);
    PostMessageW(window, WM_SYSKEYUP, VK_MENU, 0xC0000001);
}

struct MenuMessage {
    const char* case_name;
    wchar_t access_key;
    std::string title;
    std::string text;
};

class WindowMenuCommands : public WindowTest, public testing::WithParamInterface<MenuMessage> {};

TEST_P(WindowMenuCommands, ShowTheirMessageWithOnlyOkAndNoIcon) {
    const MenuMessage& m = GetParam();
    press_access_key(main(), m.access_key);
    pump();
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].owner, main());
    EXPECT_EQ(boxes_[0].style, static_cast<UINT>(MB_OK));
    EXPECT_EQ(boxes_[0].title, to_wide(m.title));
    EXPECT_EQ(boxes_[0].text, to_wide(m.text));
    // The command ran at once: the bar holds no drop-down list, and none is open.
    HMENU bar = GetMenu(main());
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < GetMenuItemCount(bar); ++i) {
        EXPECT_EQ(GetSubMenu(bar, i), nullptr) << "item " << i;
    }
    const HWND drop_down = FindWindowW(L"#32768", nullptr);
    EXPECT_TRUE(drop_down == nullptr || !IsWindowVisible(drop_down));
    EXPECT_EQ(text(Box::interp), "");
}

INSTANTIATE_TEST_SUITE_P(Both, WindowMenuCommands,
                         testing::Values(MenuMessage{"WhatIsThis", L'w', "WHAT IS THIS?",
                                                     std::string(texts::kWhatIsThisText)},
                                         MenuMessage{"Register", L'r', "REGISTER",
                                                     texts::register_text()}),
                         [](const auto& info) { return std::string(info.param.case_name); });

// The real box, found while it runs: modal over the window, holding the text
// and an OK button only, closed by its OK.
struct SeenBox {
    HWND main = nullptr;
    bool found = false, main_disabled = false, owned = false;
    std::wstring title, text;
    int buttons = 0;
};
SeenBox* seen_box = nullptr;

BOOL CALLBACK note_button(HWND child, LPARAM count) {
    if (class_of(child) == L"Button") {
        ++*reinterpret_cast<int*>(count);
    }
    return TRUE;
}

void CALLBACK look_at_box(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = FindWindowW(L"#32770", nullptr);
    if (box == nullptr) {
        return;
    }
    KillTimer(nullptr, timer);
    seen_box->found = true;
    seen_box->owned = GetWindow(box, GW_OWNER) == seen_box->main;
    seen_box->main_disabled = !IsWindowEnabled(seen_box->main);
    seen_box->title = window_text(box);
    seen_box->text = window_text(GetDlgItem(box, 0xFFFF));
    EnumChildWindows(box, note_button, reinterpret_cast<LPARAM>(&seen_box->buttons));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST_F(WindowTest, TheRealMessageBoxIsModalOverTheWindowWithOnlyOk) {
    set_message_box_answer(nullptr);
    SeenBox seen;
    seen.main = main();
    seen_box = &seen;
    SetTimer(nullptr, 0, 50, look_at_box);
    window_->handlers().wh_Click();
    seen_box = nullptr;
    ASSERT_TRUE(seen.found);
    EXPECT_TRUE(seen.owned);
    EXPECT_TRUE(seen.main_disabled) << "not modal";
    EXPECT_EQ(seen.title, L"WHAT IS THIS?");
    EXPECT_EQ(seen.text, to_wide(texts::kWhatIsThisText));
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_TRUE(IsWindowEnabled(main()));
}

// Away to a real message box over the window, until its OK.
void away_to_a_message_box(HWND main, Handlers& handlers) {
    set_message_box_answer(nullptr);
    SeenBox seen;
    seen.main = main;
    seen_box = &seen;
    SetTimer(nullptr, 0, 50, look_at_box);
    handlers.wh_Click();
    seen_box = nullptr;
    ASSERT_TRUE(seen.found);
}

// A window made and run on a thread of its own, which has an input of its
// own as another program has; closed with it.
class OtherProgram {
  public:
    OtherProgram() {
        ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        thread_ = CreateThread(nullptr, 0, run, this, 0, &thread_id_);
        WaitForSingleObject(ready_, 10000);
    }
    ~OtherProgram() {
        PostThreadMessageW(thread_id_, WM_QUIT, 0, 0);
        WaitForSingleObject(thread_, 10000);
        CloseHandle(thread_);
        CloseHandle(ready_);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    HWND window() const { return window_; }

  private:
    static DWORD WINAPI run(void* self) {
        auto* other = static_cast<OtherProgram*>(self);
        other->window_ =
            CreateWindowExW(0, L"STATIC", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                            0, 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetEvent(other->ready_);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            DispatchMessageW(&message);
        }
        DestroyWindow(other->window_);
        return 0;
    }

    HANDLE ready_ = nullptr, thread_ = nullptr;
    DWORD thread_id_ = 0;
    HWND window_ = nullptr;
};

// Away to another program's window, and back.
void away_to_another_program(HWND main, Handlers&) {
    OtherProgram other;
    ASSERT_NE(other.window(), nullptr);
    SetForegroundWindow(other.window());
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageW(&message);
    }
    ASSERT_EQ(GetForegroundWindow(), other.window());
    ASSERT_NE(GetActiveWindow(), main) << "the window stayed active";
    SetForegroundWindow(main);
}

// The focus goes back to the control that had it when the window is active
// again: after a message box over it, and after another program's window had
// the keyboard.
struct AwayAndBack {
    const char* case_name;
    void (*go_away_and_back)(HWND main, Handlers& handlers);
};

class WindowFocusComesBack : public WindowTest, public testing::WithParamInterface<AwayAndBack> {};

TEST_P(WindowFocusComesBack, ToTheControlThatHadIt) {
    for (const char* name : {"interp", "sv"}) {
        SCOPED_TRACE(name);
        SetFocus(control(name));
        ASSERT_EQ(GetFocus(), control(name));
        GetParam().go_away_and_back(main(), window_->handlers());
        pump();
        EXPECT_EQ(GetActiveWindow(), main());
        EXPECT_EQ(GetFocus(), control(name));
    }
}

INSTANTIATE_TEST_SUITE_P(Both, WindowFocusComesBack,
                         testing::Values(AwayAndBack{"AfterAMessageBox", away_to_a_message_box},
                                         AwayAndBack{"AfterAnotherProgram",
                                                     away_to_another_program}),
                         [](const auto& info) { return std::string(info.param.case_name); });

}  // namespace
}  // namespace veldrim
