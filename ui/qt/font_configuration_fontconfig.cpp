// Qt finds the fonts through fontconfig, whose first call reads the whole
// configuration and the font caches.
#include <fontconfig/fontconfig.h>

#include "ui/qt/font_configuration.h"

namespace veldrim {

// fontconfig keeps one configuration for the process and takes whichever
// reading ends first, so Qt's own first call finds it read or reads it too.
FontConfigurationReading::FontConfigurationReading() : reading_([] { FcInit(); }) {}

void FontConfigurationReading::wait() { reading_.join(); }

}  // namespace veldrim
