// Waits for a top-level window with the given caption, the way a user would
// see it appear, and optionally asks it to close.
// Usage: find_window CAPTION [close]; exits 0 once found, 1 after 30 s.
#include <windows.h>

#include <cstdio>
#include <string>

#include "windows/win32_text.h"

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: find_window CAPTION [close]\n");
        return 2;
    }
    const std::wstring caption = veldrim::to_wide(argv[1]);
    for (int tries = 0; tries < 300; ++tries) {
        HWND window = FindWindowW(nullptr, caption.c_str());
        if (window && IsWindowVisible(window)) {
            std::printf("found %s\n", argv[1]);
            if (argc > 2 && std::string(argv[2]) == "close") {
                PostMessageW(window, WM_CLOSE, 0, 0);
            }
            return 0;
        }
        Sleep(100);
    }
    std::fprintf(stderr, "no window \"%s\" appeared\n", argv[1]);
    return 1;
}
