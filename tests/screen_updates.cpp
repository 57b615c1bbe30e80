// Prints "ready" once it watches the screen, then each update as
// "screen|window MILLISECONDS X Y WIDTH HEIGHT", counted from the first, until
// the screen has been quiet for QUIET_MS (waiting at most FIRST_MS for the
// first update): "screen" a rectangle drawn on the screen, "window" a drawing
// into a program's framed window with the window's place and size then.
// Usage: screen_updates QUIET_MS FIRST_MS
#include <cstdio>
#include <cstdlib>

#include "tests/screen_watch.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: screen_updates QUIET_MS FIRST_MS\n");
        return 2;
    }
    using veldrim::screen::Update;
    veldrim::screen::ScreenWatch watch;
    std::puts("ready");
    std::fflush(stdout);
    const auto updates = watch.until_quiet(std::chrono::milliseconds(std::atoi(argv[1])),
                                           std::chrono::milliseconds(std::atoi(argv[2])));
    for (const Update& update : updates) {
        std::printf("%s %.1f %d %d %d %d\n",
                    update.where == Update::Where::Screen ? "screen" : "window",
                    (update.at_ns - updates.front().at_ns) / 1e6, update.rect.x, update.rect.y,
                    update.rect.width, update.rect.height);
    }
}
