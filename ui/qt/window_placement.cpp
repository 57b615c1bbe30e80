#include "ui/qt/window_placement.h"

#include <QScreen>
#include <QWidget>

#include "ui/qt/frame_extents.h"

namespace veldrim {

void prepare_filling_the_screen(QWidget& window) {
    window.setWindowState(Qt::WindowMaximized);
    request_frame_extents(window);
}

void place_filling_the_screen(QWidget& window) {
    const QRect area = window.screen()->availableGeometry();
    const QRect client = area.marginsRemoved(requested_frame_extents(window));
    window.setFixedSize(client.size());
    window.setGeometry(client);
    window.show();
}

}  // namespace veldrim
