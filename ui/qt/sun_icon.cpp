/*
 * Builds one icon from compiled-in images of four sizes; QPixmap needs the application object, so
 * make that first.
 */
#include "ui/qt/sun_icon.h"

#include <QPixmap>

#include "ui/icons/sun-16.xpm"
#include "ui/icons/sun-32.xpm"
#include "ui/icons/sun-48.xpm"
#include "ui/icons/sun-64.xpm"

namespace veldrim {

QIcon sun_icon() {
    QIcon icon;
    for (const char* const* image : {sun_16_xpm, sun_32_xpm, sun_48_xpm, sun_64_xpm}) {
        icon.addPixmap(QPixmap(image));
    }
    return icon;
}

}  // namespace veldrim
