// The frame that the window manager will draw around a window.
#pragma once

#include <QMargins>

class QWidget;

namespace veldrim {

// Asks the window manager for the frame of a window that is not yet shown, in
// the window's logical pixels; no margins where the platform cannot tell.
QMargins frame_extents_before_mapping(QWidget& window);

}  // namespace veldrim
