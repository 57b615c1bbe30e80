// The sun icon as a Windows icon file, made from the same XPM images as the
// Qt window's icon so that the two never drift apart.
#pragma once

#include <span>
#include <string>

namespace veldrim::icon {

// An icon file holding `images` (XPM, one character per pixel, colours given
// as None or #RRGGBB) in the classic 16-colour form: 4 bits per pixel over one
// shared palette, with a mask for the transparent pixels. Throws
// std::invalid_argument when an image is malformed or the images hold more
// than 16 colours between them.
std::string ico_file(std::span<const char* const* const> images);

}  // namespace veldrim::icon
