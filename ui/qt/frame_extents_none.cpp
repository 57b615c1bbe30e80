// Platforms other than X11 place a window's frame themselves.
#include <QWidget>

#include "ui/qt/frame_extents.h"

namespace veldrim {

void request_frame_extents(QWidget&) {}

QMargins requested_frame_extents(QWidget&) { return {}; }

}  // namespace veldrim
