// Platforms on which no other program can destroy a window of this one.
#include "ui/qt/outside_destruction.h"

namespace veldrim {

void when_destroyed_from_outside(QWidget&, std::function<void()>) {}

}  // namespace veldrim
