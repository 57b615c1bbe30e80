// Platforms whose fonts Qt finds without fontconfig: nothing to read ahead.
#include "ui/qt/font_configuration.h"

namespace veldrim {

FontConfigurationReading::FontConfigurationReading() = default;

void FontConfigurationReading::wait() {}

}  // namespace veldrim
