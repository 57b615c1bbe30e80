// Qt finds the fonts through fontconfig, whose first call reads the whole
// configuration and the font caches.
#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include "ui/qt/font_configuration.h"

namespace veldrim {

// fontconfig keeps one configuration for the process and takes whichever
// reading ends first, so Qt's own first call finds it read or reads it too.
// The reading's allocations stay for the program's life. Made on a thread of
// their own they would open a heap of their own beside the main one, as
// would those of Qt's threads; the program's few threads share the one.
FontConfigurationReading::FontConfigurationReading() {
    mallopt(M_ARENA_MAX, 1);
    reading_ = std::jthread([] { FcInit(); });
}

void FontConfigurationReading::wait() { reading_.join(); }

}  // namespace veldrim
