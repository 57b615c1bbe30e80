#include "ui/qt/quiet_style.h"

namespace veldrim {

// A menu bar builds its overflow button, icon and all, as it is made; looking
// that icon up loads the SVG icon engine and the image plugins at start-up.
// The two commands always fit, so the button never shows: it gets no icon.
QIcon QuietStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                               const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton) {
        return {};
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace veldrim
