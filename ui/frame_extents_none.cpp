// Platforms other than X11 place a window's frame themselves.
#include <QWidget>

#include "ui/frame_extents.h"

namespace veldrim {

QMargins frame_extents_before_mapping(QWidget&) { return {}; }

}  // namespace veldrim
