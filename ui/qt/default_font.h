// The window's default font: the desktop's face, at a size at which every
// caption set in it shows whole.
#pragma once

class QWidget;

namespace veldrim {

// Gives `client`, whose controls take the default font unless they set one
// of their own, the desktop's font: at the desktop's size where every option
// button's caption and the frame's fit their boxes there, else at the largest
// size, in steps of half a point, where they do. Call once the controls exist.
void fit_default_font(QWidget& client);

}  // namespace veldrim
