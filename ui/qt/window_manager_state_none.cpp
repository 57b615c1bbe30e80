// Platforms without X11: Qt's record of the state is the compositor's.
#include "ui/qt/window_manager_state.h"

#include <utility>

namespace veldrim {

std::optional<QMargins> frame_to_come(const QWidget&) { return std::nullopt; }

bool manager_maximized(const QWidget& window) { return qt_maximized(window); }

struct HintsAnswer::Watch {};

HintsAnswer::HintsAnswer(const QWidget&, std::function<void(bool)> answered)
    : answered_(std::move(answered)) {}

HintsAnswer::~HintsAnswer() = default;

void HintsAnswer::await() { answered_(true); }

}  // namespace veldrim
