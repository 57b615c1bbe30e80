// Every message box of the program goes through here: one place that builds
// them alike, and one seam through which tests answer them without blocking.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace veldrim {

struct MessageBoxRequest {
    HWND owner;
    std::wstring title;
    std::wstring text;
    UINT style;
};

// Shows a modal box with only an OK button, over `owner`, and returns once it
// is dismissed.
void show_message_box(const MessageBoxRequest& request);

// While set, a box is handed to `answer` instead of being shown.
using MessageBoxAnswer = std::function<void(const MessageBoxRequest&)>;
void set_message_box_answer(MessageBoxAnswer answer);

}  // namespace veldrim
