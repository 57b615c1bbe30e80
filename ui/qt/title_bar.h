// The title bar a window draws itself on Wayland. There the compositors
// people run (GNOME's, weston) leave decorations to the client, and Qt's own
// offers minimize and maximize whatever the window asks for. This one offers
// what a window with a fixed single border and no minimize or maximize box
// has: the icon, the caption and the close button.
#pragma once

class QWidget;

namespace veldrim {

// Where Qt would decorate the window itself, replaces its decoration with
// the title bar above. Call once the window's flags are final.
void draw_own_title_bar_where_needed(QWidget& window);

}  // namespace veldrim
