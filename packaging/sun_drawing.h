// The sun icon drawn from shapes rather than pixels, for the sizes beyond the
// window icon's images: the same sun as ui/icons/sun-64.xpm, on its 64 x 64
// grid, as an SVG file and painted at any size.
#pragma once

#include <QImage>

#include <string>

namespace veldrim::icon {

// The sun as an SVG file of 64 x 64 units.
std::string sun_svg();

// The sun painted on a transparent size x size image.
QImage sun_image(int size);

}  // namespace veldrim::icon
