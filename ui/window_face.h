// What the handlers need of a front end: the texts of its four boxes and
// modal message boxes. Each front end implements it over its own controls.
#pragma once

#include <string>
#include <string_view>

#include "ui/control_layout.h"

namespace veldrim {

// A modal message box with only an OK button; a warning shows the toolkit's
// warning sign, a note shows no icon.
struct Message {
    enum class Kind { Note, Warning };
    std::string_view title;
    std::string_view text;
    Kind kind = Kind::Note;
};

class WindowFace {
  public:
    // Texts are UTF-8 and their line breaks CR LF, whatever the toolkit holds.
    virtual std::string text(layout::Box box) const = 0;
    virtual void set_text(layout::Box box, std::string_view text) = 0;
    // Returns once the box is dismissed.
    virtual void show_message(const Message& message) = 0;

  protected:
    ~WindowFace() = default;
};

}  // namespace veldrim
