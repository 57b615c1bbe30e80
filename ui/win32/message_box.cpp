/*
 * A single process-wide function, empty at first, decides where each request goes; setting an
 * empty one again brings back the blocking MessageBoxW.
 */
#include "ui/win32/message_box.h"

#include <utility>

namespace veldrim {

namespace {
MessageBoxAnswer answer_instead;
}

void show_message_box(const MessageBoxRequest& request) {
    if (answer_instead) {
        answer_instead(request);
    } else {
        MessageBoxW(request.owner, request.text.c_str(), request.title.c_str(), request.style);
    }
}

void set_message_box_answer(MessageBoxAnswer answer) { answer_instead = std::move(answer); }

}  // namespace veldrim
