// The program's one window on Win32: its controls and menu commands, built
// from the shared tables, with their Click events wired to the shared
// handlers.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string_view>

#include "ui/control_layout.h"
#include "ui/handlers.h"
#include "ui/win32/window_fonts.h"
#include "ui/window_face.h"

namespace veldrim {

class MainWindow : public WindowFace {
  public:
    // Creates the window, hidden, with all its controls.
    MainWindow();
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Shows the window as the program starts it: maximized, its restored
    // place centred on the screen, the focus in the question box.
    void open();

    // Gives the dialog manager its keys (Tab, Shift+Tab, arrows, Enter, Esc),
    // and Enter on a focused push button to that button;
    // true when it took `message`, which must then not be dispatched. A
    // control the keyboard moves the focus to is scrolled into view.
    bool handle_dialog_key(MSG& message);

    HWND handle() const { return window_; }
    // The control of a row of layout::kControls (`op` buttons by option_id
    // in control_ids.h).
    HWND control(const layout::Control& row) const;
    Handlers& handlers() { return handlers_; }

    std::string text(layout::Box box) const override;
    void set_text(layout::Box box, std::string_view text) override;
    void show_message(const Message& message) override;

  private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT handle_message(UINT message, WPARAM w, LPARAM l);
    void create_controls();
    void create_options();
    void scale_to(UINT dpi);
    void place_controls(const WindowFonts* new_fonts);
    void fit_scroll_bars();
    int scroll_line() const;
    void scroll(int bar, int request);
    void scroll_to(POINT position);
    void turn_wheel(int bar, int delta);
    bool scroll_bar_shown(int bar) const;
    void scroll_into_view(HWND control);
    void on_command(int id, int notification, HWND from);
    void move_focus(HWND target);
    bool is_command_button(HWND window) const;

    HWND window_ = nullptr;
    // The density the controls are laid out for.
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    std::unique_ptr<WindowFonts> fonts_;
    // How far the client area is scrolled, in pixels; nothing while the
    // layout fits it.
    POINT scrolled_{};
    bool fitting_scroll_bars_ = false;
    // What the wheel turned towards each bar's next line and has not scrolled
    // yet, in WHEEL_DELTA to the line (to the page where a notch scrolls one),
    // by SB_HORZ and SB_VERT.
    std::array<int, 2> wheel_rest_{};
    // Where the focus goes back to when the window is activated again.
    HWND last_focus_ = nullptr;
    Handlers handlers_{*this};
};

}  // namespace veldrim
