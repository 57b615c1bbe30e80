// The font of the category frame and its option buttons: the desktop's face,
// at a size at which every caption in them shows whole in its fixed box.
#pragma once

namespace veldrim {

class CaptionedFrame;

// Gives `frame`, and the option buttons inside it, the desktop's font: at the
// desktop's size where every option button's caption and the frame's fit
// their boxes there, else at the largest size, in steps of half a point, where
// they do. The text boxes keep the desktop's size, since they wrap and scroll
// with the caret. Call once the option buttons exist.
void fit_frame_font(CaptionedFrame& frame);

}  // namespace veldrim
