/*
 * Takes the expected frame extents off the screen's available area and fixes the window's client
 * area to what remains before showing it.
 */
#include "ui/window_placement.h"

#include <QScreen>
#include <QWidget>

#include "ui/frame_extents.h"

namespace veldrim {

void place_filling_the_screen(QWidget& window) {
    window.setWindowState(Qt::WindowMaximized);
    const QRect area = window.screen()->availableGeometry();
    const QRect client = area.marginsRemoved(frame_extents_before_mapping(window));
    window.setFixedSize(client.size());
    window.setGeometry(client);
    window.show();
}

}  // namespace veldrim
