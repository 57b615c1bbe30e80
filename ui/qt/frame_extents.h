// The frame that the window manager will draw around a window.
#pragma once

#include <QMargins>

class QWidget;

namespace veldrim {

// Asks the window manager for the frame it will draw around a window that is
// not yet shown, in the state the window will be shown in. The manager
// answers in its own time, so ask early and build the window meanwhile.
void request_frame_extents(QWidget& window);

// The answer to request_frame_extents, in the window's logical pixels, waiting
// for it a little if need be; no margins where the platform cannot tell.
QMargins requested_frame_extents(QWidget& window);

}  // namespace veldrim
