// Watches an X server's screen from outside any program (XDamage): every
// rectangle drawn on the screen, and every drawing into a program's own
// top-level window with the place and size that window had then.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

namespace veldrim::screen {

struct Rect {
    int x, y, width, height;
};

struct Update {
    long long at_ns;  // CLOCK_MONOTONIC when the report came in
    // On the screen: the rectangle drawn. In a program's window (one that a
    // manager took into a frame of its own): the window's place on the
    // screen and its size.
    enum class Where { Screen, Window } where;
    Rect rect;
};

class ScreenWatch {
  public:
    // Connects to $DISPLAY and watches its first screen; ends the program
    // with a message where it cannot.
    ScreenWatch();
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    // The updates from now on until the screen has been quiet for `quiet`
    // after the last of them, waiting at most `first` for the first one.
    std::vector<Update> until_quiet(std::chrono::milliseconds quiet,
                                    std::chrono::milliseconds first);

  private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

long long monotonic_ns();

}  // namespace veldrim::screen
