// The window's state and the five handlers its controls' Click events run,
// over any front end's boxes.
#pragma once

#include <optional>
#include <string_view>

#include "ui/control_layout.h"
#include "ui/window_face.h"

namespace veldrim {

class Handlers {
  public:
    explicit Handlers(WindowFace& face) : face_(face) {}

    // Runs what the tables name for a Click: a command's handler, or
    // op_Click for an option button with its Index.
    void run(layout::Handler handler);

    void op_Click(short Index);
    void search_Click();
    void sv_Click();
    void wh_Click();
    void reg_Click();

    // The category last chosen, or none before the first choice.
    std::optional<std::string_view> current_category() const { return current_category_; }

  private:
    WindowFace& face_;
    std::optional<std::string_view> current_category_;
};

}  // namespace veldrim
