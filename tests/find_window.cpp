// Waits for a top-level window with the given caption, the way a user would
// see it appear, and then optionally asks it to close, or waits until it is
// the foreground window with the keyboard focus in its question box, where
// keys typed at it go.
// Usage: find_window CAPTION [close|focused]; exits 0 once done, 1 after 30 s.
#include <windows.h>

#include <cstdio>
#include <string>

#include "ui/control_layout.h"
#include "ui/win32/control_ids.h"
#include "windows/win32_text.h"

namespace {

bool question_box_focused(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    return GetForegroundWindow() == window && GetGUIThreadInfo(thread, &info) &&
           info.hwndFocus != nullptr && GetParent(info.hwndFocus) == window &&
           GetDlgCtrlID(info.hwndFocus) == veldrim::win32::control_id(veldrim::layout::box_control(
                                               veldrim::layout::Box::quest));
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string then = argc > 2 ? argv[2] : "";
    if (argc < 2 || argc > 3 || (argc == 3 && then != "close" && then != "focused")) {
        std::fprintf(stderr, "usage: find_window CAPTION [close|focused]\n");
        return 2;
    }
    const std::wstring caption = veldrim::to_wide(argv[1]);
    for (int tries = 0; tries < 300; ++tries) {
        HWND window = FindWindowW(nullptr, caption.c_str());
        if (window && IsWindowVisible(window) &&
            (then != "focused" || question_box_focused(window))) {
            std::printf("found %s\n", argv[1]);
            if (then == "close") {
                PostMessageW(window, WM_CLOSE, 0, 0);
            }
            return 0;
        }
        Sleep(100);
    }
    std::fprintf(stderr, "no window \"%s\" appeared%s\n", argv[1],
                 then == "focused" ? " with the focus in its question box" : "");
    return 1;
}
