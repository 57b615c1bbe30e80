/*
 * Opens the window and pumps this thread's messages until WM_QUIT, whose exit code it returns.
 */
#include "ui/program.h"
#include "ui/win32/main_window.h"

namespace veldrim {

int run_program(char*) {
    MainWindow window;
    window.open();
    MSG message;
    // GetMessageW returns -1 on failure, which a plain truth test would take for a message.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!window.handle_dialog_key(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

}  // namespace veldrim
