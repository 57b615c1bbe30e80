// The images of the Windows program icon, 32 and 16 pixels square.
#pragma once

#include <array>

#include "ui/icons/sun-16.xpm"
#include "ui/icons/sun-32.xpm"

namespace veldrim::icon {

inline constexpr std::array<const char* const*, 2> kSunImages = {sun_32_xpm, sun_16_xpm};

}  // namespace veldrim::icon
