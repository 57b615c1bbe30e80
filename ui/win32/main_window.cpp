#include "ui/win32/main_window.h"

#include <algorithm>
#include <utility>

#include "ui/texts.h"
#include "ui/win32/control_ids.h"
#include "ui/win32/message_box.h"
#include "ui/win32/screen_density.h"
#include "ui/win32/window_placement.h"
#include "windows/win32_text.h"

namespace veldrim {

namespace {

constexpr wchar_t kClassName[] = L"veldrim";
// The icon's resource ID in veldrim.rc.
constexpr WORD kIconResource = 1;
constexpr DWORD kWindowStyle = WS_CAPTION | WS_SYSMENU;
// A scroll bar's line, in pixels at 96 dots per inch, and a wheel's notch in
// lines where the system names none.
constexpr int kScrollLine = 16;
constexpr UINT kWheelLines = 3;

// The procedures below stand in front of a control's own, which they keep in
// its user data. (comctl32's SetWindowSubclass would look its subclass up as
// a window property on every message, under wine a call to the wine server.)
LRESULT call_own_procedure(HWND control, UINT message, WPARAM w, LPARAM l) {
    return CallWindowProcW(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control, GWLP_USERDATA)),
                           control, message, w, l);
}

void stand_in_front(HWND control, WNDPROC procedure) {
    SetWindowLongPtrW(control, GWLP_USERDATA, GetWindowLongPtrW(control, GWLP_WNDPROC));
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
}

// A multi-line box in a dialog treats Esc as closing the dialog and sends
// WM_CLOSE to its parent; here Esc does nothing, and Tab leaves the box.
LRESULT CALLBACK multi_line_box_procedure(HWND box, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_GETDLGCODE && l != 0) {
        const auto* key = reinterpret_cast<const MSG*>(l);
        if (key->message == WM_KEYDOWN && (key->wParam == VK_TAB || key->wParam == VK_ESCAPE)) {
            return call_own_procedure(box, message, w, l) & ~DLGC_WANTALLKEYS;
        }
    }
    if ((message == WM_KEYDOWN || message == WM_CHAR) && w == VK_ESCAPE) {
        return 0;
    }
    return call_own_procedure(box, message, w, l);
}

// A control without a frame has no non-client area to draw, yet the system's
// WM_NCPAINT takes a device context for it whenever its frame is due: under
// wine several calls to the wine server, about half a label's first paint.
//
// The wheel tilted over one of them scrolls the window across, as Windows'
// DefWindowProc hands WM_MOUSEHWHEEL on to the parent; wine's drops it.
LRESULT CALLBACK frameless_procedure(HWND control, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_NCPAINT:
            return 0;
        case WM_MOUSEHWHEEL:
            return SendMessageW(GetParent(control), message, w, l);
    }
    return call_own_procedure(control, message, w, l);
}

// What each kind of control is in Win32, and the procedure, if any, that
// stands in front of its own.
struct KindClass {
    const wchar_t* window_class;
    DWORD style;
    DWORD extended_style;
    WNDPROC procedure;
};

constexpr KindClass kind_class(layout::Kind kind) {
    switch (kind) {
        case layout::Kind::Label:
            return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0, frameless_procedure};
        case layout::Kind::MultiLineBox:
            return {L"EDIT", WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL,
                    WS_EX_CLIENTEDGE, multi_line_box_procedure};
        case layout::Kind::SingleLineBox:
            return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, nullptr};
        case layout::Kind::CommandButton:
            return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE, 0, frameless_procedure};
        case layout::Kind::Frame:
            return {L"BUTTON", BS_GROUPBOX, 0, frameless_procedure};
    }
    return {};
}

void register_class(WNDPROC procedure) {
    static const ATOM registered = [procedure] {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW window_class{};
        window_class.cbSize = sizeof window_class;
        window_class.lpfnWndProc = procedure;
        window_class.hInstance = instance;
        window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        window_class.lpszClassName = kClassName;
        window_class.hIcon = static_cast<HICON>(
            LoadImageW(instance, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                       GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
        window_class.hIconSm = static_cast<HICON>(
            LoadImageW(instance, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                       GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
        return RegisterClassExW(&window_class);
    }();
    (void)registered;
}

RECT pixel_rect(const layout::Rect& place, UINT dpi) {
    using layout::pixels_at;
    const int left = pixels_at(place.left, dpi), top = pixels_at(place.top, dpi);
    return {left, top, left + pixels_at(place.width, dpi), top + pixels_at(place.height, dpi)};
}

// A child control at its place in pixels, with its font; the window is not
// shown yet, so nothing is drawn.
HWND create_child(HWND parent, const KindClass& kind, DWORD style, std::string_view caption, int id,
                  const RECT& place, HFONT font) {
    HWND child = CreateWindowExW(kind.extended_style, kind.window_class, to_wide(caption).c_str(),
                                 WS_CHILD | WS_VISIBLE | kind.style | style, place.left, place.top,
                                 place.right - place.left, place.bottom - place.top, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
    if (kind.procedure) {
        stand_in_front(child, kind.procedure);
    }
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

// An option button's place from the client area's corner, in twips.
layout::Rect client_place(const layout::Option& option) {
    const layout::Rect& frame = layout::control("which").place;
    return {frame.left + option.place.left, frame.top + option.place.top, option.place.width,
            option.place.height};
}

HMENU menu_bar() {
    HMENU bar = CreateMenu();
    for (std::size_t i = 0; i < layout::kMenuCommands.size(); ++i) {
        AppendMenuW(bar, MF_STRING, win32::menu_id(i),
                    to_wide(layout::kMenuCommands[i].caption).c_str());
    }
    return bar;
}

// The frame's caption, like the option buttons', takes the message font at a
// size that fits; the boxes keep the desktop's size.
HFONT font_of(const layout::Control& control, const WindowFonts& fonts) {
    if (control.font == layout::Font::Bold) {
        return fonts.bold();
    }
    return control.kind == layout::Kind::Frame ? fonts.captions() : fonts.message();
}

// A multi-line box keeps a CR or an LF alone as a paste brought it, from a
// program that copied its lines so; read, each is CR LF, as every line break
// the program makes, so that the journal holds no other. The text is copied
// only where it holds one.
std::wstring with_crlf_breaks(std::wstring text) {
    std::size_t at = 0;
    while ((at = text.find_first_of(L"\r\n", at)) != std::wstring::npos &&
           text.compare(at, 2, L"\r\n") == 0) {
        at += 2;
    }
    if (at == std::wstring::npos) {
        return text;
    }
    std::wstring lines(text, 0, at);
    lines.reserve(text.size());
    for (; at < text.size(); ++at) {
        if (text[at] == L'\r' || text[at] == L'\n') {
            lines += L"\r\n";
            if (text.compare(at, 2, L"\r\n") == 0) {
                ++at;
            }
        } else {
            lines += text[at];
        }
    }
    return lines;
}

}  // namespace

// The menu bar goes to CreateWindowExW: set afterwards, it would change the
// frame of a window already made and have it measured and placed again.
MainWindow::MainWindow() {
    register_class(&MainWindow::procedure);
    CreateWindowExW(0, kClassName, to_wide(texts::kCaption).c_str(), kWindowStyle, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, menu_bar(),
                    GetModuleHandleW(nullptr), this);
    dpi_ = win32::dpi_of(window_);
    fonts_ = std::make_unique<WindowFonts>(dpi_);
    create_controls();
    last_focus_ = control(layout::box_control(layout::Box::quest));
}

MainWindow::~MainWindow() {
    if (IsWindow(window_)) {
        DestroyWindow(window_);
    }
}

// Created in tab order, which is the order the dialog manager's Tab takes,
// each at its place with its font. Every control but the option
// buttons starts a group of its own, so that the arrow keys move only among
// the options.
void MainWindow::create_controls() {
    for (const layout::Control* control : layout::in_tab_order(layout::kControls)) {
        HWND child = create_child(window_, kind_class(control->kind), WS_GROUP, control->caption,
                                  win32::control_id(*control), pixel_rect(control->place, dpi_),
                                  font_of(*control, *fonts_));
        if (layout::is_box(control->kind)) {
            SendMessageW(child, EM_SETLIMITTEXT, 0, 0);
        }
        if (control->kind == layout::Kind::Frame) {
            create_options();
        }
    }
}

// The option buttons follow their frame, in their tab order, which is also
// the order the arrow keys take. The first starts their group and is its tab
// stop until one is marked.
void MainWindow::create_options() {
    DWORD first = WS_GROUP | WS_TABSTOP;
    for (const layout::Option* option : layout::in_tab_order(layout::kOptions)) {
        create_child(window_, {L"BUTTON", BS_AUTORADIOBUTTON, 0, frameless_procedure},
                     std::exchange(first, 0), option->caption, win32::option_id(option->index),
                     pixel_rect(client_place(*option), dpi_), fonts_->captions());
    }
}

// Moved to a screen of another density, or the desktop's fonts changed: every
// control to its twips in the pixels of `dpi`, with fonts made anew for it.
// The new fonts are in place before the old ones go.
void MainWindow::scale_to(UINT dpi) {
    dpi_ = dpi;
    auto fonts = std::make_unique<WindowFonts>(dpi);
    place_controls(fonts.get());
    fonts_ = std::move(fonts);
}

// Every control to its twips in pixels, less the scroll position; with
// `new_fonts` also to its font among them.
void MainWindow::place_controls(const WindowFonts* new_fonts) {
    const auto place = [this, new_fonts](HWND control, const layout::Rect& twips, HFONT font) {
        RECT pixels = pixel_rect(twips, dpi_);
        OffsetRect(&pixels, -scrolled_.x, -scrolled_.y);
        SetWindowPos(control, nullptr, pixels.left, pixels.top, pixels.right - pixels.left,
                     pixels.bottom - pixels.top, SWP_NOZORDER | SWP_NOACTIVATE);
        if (new_fonts) {
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        }
    };
    for (const layout::Control& c : layout::kControls) {
        place(control(c), c.place, new_fonts ? font_of(c, *new_fonts) : nullptr);
    }
    for (const layout::Option& option : layout::kOptions) {
        place(GetDlgItem(window_, win32::option_id(option.index)), client_place(option),
              new_fonts ? new_fonts->captions() : nullptr);
    }
}

// A scroll bar shows where the layout is wider or taller than the client
// area, and ranges over the whole layout. Each bar shown narrows the room
// for the other, so the bars are set again until the client area keeps its
// size; setting them resizes it, whose WM_SIZE comes back here meanwhile.
// Where the layout fits and no bar shows, as mostly, nothing is to be done.
void MainWindow::fit_scroll_bars() {
    if (fitting_scroll_bars_ || !fonts_) {
        return;
    }
    const int layout_size[] = {layout::pixels_at(layout::kClientWidth, dpi_),
                               layout::pixels_at(layout::kClientHeight, dpi_)};
    RECT client{}, before{};
    GetClientRect(window_, &client);
    if (!scroll_bar_shown(SB_HORZ) && !scroll_bar_shown(SB_VERT) &&
        client.right >= layout_size[SB_HORZ] && client.bottom >= layout_size[SB_VERT]) {
        return;
    }
    fitting_scroll_bars_ = true;
    for (int round = 0; round < 3 && !EqualRect(&client, &before); ++round) {
        before = client;
        const int room[] = {client.right, client.bottom};
        for (int bar : {SB_HORZ, SB_VERT}) {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_RANGE | SIF_PAGE;
            info.nMax = layout_size[bar] - 1;
            info.nPage = static_cast<UINT>(std::max(room[bar], 0));
            SetScrollInfo(window_, bar, &info, TRUE);
        }
        GetClientRect(window_, &client);
    }
    fitting_scroll_bars_ = false;
    scroll_to(scrolled_);
}

int MainWindow::scroll_line() const {
    return MulDiv(kScrollLine, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI);
}

// A request of a scroll bar: SB_LINEDOWN and the like.
void MainWindow::scroll(int bar, int request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window_, bar, &info);
    const int line = scroll_line();
    const int page = static_cast<int>(info.nPage);
    int position = info.nPos;
    switch (request) {
        case SB_LINEUP:
            position -= line;
            break;
        case SB_LINEDOWN:
            position += line;
            break;
        case SB_PAGEUP:
            position -= page;
            break;
        case SB_PAGEDOWN:
            position += page;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            position = info.nTrackPos;
            break;
        case SB_TOP:
            position = info.nMin;
            break;
        case SB_BOTTOM:
            position = info.nMax;
            break;
        default:
            return;
    }
    POINT to = scrolled_;
    (bar == SB_HORZ ? to.x : to.y) = position;
    scroll_to(to);
}

// A notch scrolls the lines (across, the characters) the user chose, or a
// page where they are more than the window shows, as in the system's own
// boxes; the smaller turns of a touchpad or a finer wheel add up until they
// make a line. A turn the other way drops what had not yet made one.
void MainWindow::turn_wheel(int bar, int delta) {
    if (!scroll_bar_shown(bar)) {
        return;
    }
    UINT lines = kWheelLines;
    SystemParametersInfoW(bar == SB_HORZ ? SPI_GETWHEELSCROLLCHARS : SPI_GETWHEELSCROLLLINES, 0,
                          &lines, 0);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_PAGE;
    GetScrollInfo(window_, bar, &info);
    const int page = static_cast<int>(info.nPage), line = scroll_line();
    // WHEEL_PAGESCROLL, the most there is, makes a page too.
    const bool pages = lines > static_cast<UINT>(page / line);
    int& rest = wheel_rest_[bar];
    if ((rest < 0) != (delta < 0)) {
        rest = 0;
    }
    // Kept in WHEEL_DELTA to the line, so that no share of a line is lost
    // where the lines do not divide a notch.
    rest += delta * (pages ? 1 : static_cast<int>(lines));
    const int steps = rest / WHEEL_DELTA;
    rest -= steps * WHEEL_DELTA;
    // The wheel turned forward scrolls up; tilted right, it scrolls right.
    POINT to = scrolled_;
    if (bar == SB_HORZ) {
        to.x += steps * (pages ? page : line);
    } else {
        to.y -= steps * (pages ? page : line);
    }
    scroll_to(to);
}

bool MainWindow::scroll_bar_shown(int bar) const {
    return GetWindowLongPtrW(window_, GWL_STYLE) & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL);
}

// The bars keep each position within their range, and a hidden bar at its
// start; the controls follow.
void MainWindow::scroll_to(POINT position) {
    for (auto [bar, value] : {std::pair{SB_HORZ, &position.x}, std::pair{SB_VERT, &position.y}}) {
        if (!scroll_bar_shown(bar)) {
            *value = 0;
            continue;
        }
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_POS;
        info.nPos = *value;
        SetScrollInfo(window_, bar, &info, TRUE);
        GetScrollInfo(window_, bar, &info);
        *value = info.nPos;
    }
    if (position.x == scrolled_.x && position.y == scrolled_.y) {
        return;
    }
    scrolled_ = position;
    place_controls(nullptr);
    InvalidateRect(window_, nullptr, TRUE);
}

// Scrolled as little as brings the whole control into view, or its top left
// corner where it is larger than the client area.
void MainWindow::scroll_into_view(HWND control) {
    if (!IsChild(window_, control)) {
        return;
    }
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&place), 2);
    RECT client{};
    GetClientRect(window_, &client);
    const auto into_view = [](LONG scrolled, LONG start, LONG end, LONG room) {
        return std::min(std::max(scrolled, scrolled + end - room), scrolled + start);
    };
    scroll_to({into_view(scrolled_.x, place.left, place.right, client.right),
               into_view(scrolled_.y, place.top, place.bottom, client.bottom)});
}

void MainWindow::open() {
    place_maximized_and_centred(window_);
    SetFocus(control(layout::box_control(layout::Box::quest)));
}

// Only a key moves the focus here, so only a key has it looked at.
//
// Enter presses the focused push button, as in a dialog, once for each press:
// a held key's repeats would save the reading again and again. No button is
// the default, so Enter elsewhere still presses nothing.
bool MainWindow::handle_dialog_key(MSG& message) {
    const bool key = message.message == WM_KEYDOWN;
    const HWND focus = key ? GetFocus() : nullptr;
    if (key && message.wParam == VK_RETURN && is_command_button(focus)) {
        constexpr LPARAM kRepeat = LPARAM{1} << 30;
        if ((message.lParam & kRepeat) == 0) {
            SendMessageW(focus, BM_CLICK, 0, 0);
        }
        return true;
    }
    const bool taken = IsDialogMessageW(window_, &message);
    if (key && GetFocus() != focus) {
        scroll_into_view(GetFocus());
    }
    return taken;
}

bool MainWindow::is_command_button(HWND window) const {
    return std::ranges::any_of(layout::kControls, [&](const layout::Control& row) {
        return row.kind == layout::Kind::CommandButton && control(row) == window;
    });
}

HWND MainWindow::control(const layout::Control& row) const {
    return GetDlgItem(window_, win32::control_id(row));
}

LRESULT CALLBACK MainWindow::procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->handle_message(message, w, l) : DefWindowProcW(window, message, w, l);
}

LRESULT MainWindow::handle_message(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_COMMAND:
            on_command(LOWORD(w), HIWORD(w), reinterpret_cast<HWND>(l));
            return 0;
        // The dialog manager asks the window to move the focus on Tab and
        // arrow keys; a plain window must do it itself.
        case WM_NEXTDLGCTL:
            move_focus(LOWORD(l) ? reinterpret_cast<HWND>(w)
                                 : GetNextDlgTabItem(window_, GetFocus(), w != 0));
            return 0;
        // Moved to a monitor of another density: the same twips in its pixels.
        case WM_DPICHANGED: {
            scale_to(HIWORD(w));
            RECT frame = *reinterpret_cast<const RECT*>(l);
            fit_into_work_area(frame);
            SetWindowPos(window_, nullptr, frame.left, frame.top, frame.right - frame.left,
                         frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
            fit_scroll_bars();
            return 0;
        }
        // The desktop's text was made bigger or smaller.
        case WM_SETTINGCHANGE:
            if (w == SPI_SETNONCLIENTMETRICS) {
                scale_to(dpi_);
            }
            break;
        case WM_ACTIVATE:
            if (LOWORD(w) == WA_INACTIVE && IsChild(window_, GetFocus())) {
                last_focus_ = GetFocus();
            }
            // What the wheel turned in another window is not this one's.
            wheel_rest_ = {};
            break;
        case WM_SETFOCUS:
            SetFocus(last_focus_);
            scroll_into_view(last_focus_);
            return 0;
        case WM_SIZE:
            fit_scroll_bars();
            break;
        case WM_HSCROLL:
        case WM_VSCROLL:
            scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(w));
            return 0;
        // What the controls under the pointer leave of the wheel.
        case WM_MOUSEWHEEL:
        case WM_MOUSEHWHEEL:
            turn_wheel(message == WM_MOUSEHWHEEL ? SB_HORZ : SB_VERT, GET_WHEEL_DELTA_WPARAM(w));
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window_, message, w, l);
}

// Menu commands come with no control; buttons with BN_CLICKED. An option
// button's BN_CLICKED also comes when the keyboard marks it, and on Windows
// when the keyboard brings it the focus unmarked: only a marked one chooses.
// Enter and Esc come as IDOK and IDCANCEL, which no control has, and so do
// nothing.
void MainWindow::on_command(int id, int notification, HWND from) {
    if (from == nullptr && notification == 0) {
        const auto position = static_cast<std::size_t>(id - win32::kFirstMenuId);
        if (position < layout::kMenuCommands.size()) {
            handlers_.run(layout::kMenuCommands[position].click);
        }
        return;
    }
    if (notification != BN_CLICKED) {
        return;
    }
    const auto control = static_cast<std::size_t>(id - win32::kFirstControlId);
    if (control < layout::kControls.size()) {
        handlers_.run(layout::kControls[control].click);
        return;
    }
    const int index = id - win32::kFirstOptionId;
    if (index >= 1 && index <= static_cast<int>(layout::kOptions.size()) &&
        SendMessageW(from, BM_GETCHECK, 0, 0) == BST_CHECKED) {
        handlers_.op_Click(static_cast<short>(index));
    }
}

// As the dialog manager does: a box reached by the keyboard has its whole
// text selected.
void MainWindow::move_focus(HWND target) {
    if (target == nullptr) {
        return;
    }
    if (SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
        SendMessageW(target, EM_SETSEL, 0, -1);
    }
    SetFocus(target);
}

std::string MainWindow::text(layout::Box box) const {
    const layout::Control& row = layout::box_control(box);
    HWND control = this->control(row);
    std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    wide.resize(static_cast<std::size_t>(
        GetWindowTextW(control, wide.data(), static_cast<int>(wide.size()))));
    if (row.kind == layout::Kind::MultiLineBox) {
        wide = with_crlf_breaks(std::move(wide));
    }
    return to_utf8(wide);
}

void MainWindow::set_text(layout::Box box, std::string_view text) {
    SetWindowTextW(control(layout::box_control(box)), to_wide(text).c_str());
}

void MainWindow::show_message(const Message& message) {
    const UINT icon = message.kind == Message::Kind::Warning ? MB_ICONWARNING : 0;
    show_message_box({window_, to_wide(message.title), to_wide(message.text), MB_OK | icon});
}

}  // namespace veldrim
