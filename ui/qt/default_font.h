// The fonts of the controls whose text must fit a fixed box: the category
// frame with its option buttons, and a single-line box in the desktop's font.
// Each takes the desktop's face at the desktop's size where its text fits,
// else at the largest size, in steps of half a point, where it does.
#pragma once

class QLineEdit;

namespace veldrim {

class CaptionedFrame;

// Fits `frame`'s caption and those of the option buttons inside it. Call once
// the option buttons exist.
void fit_frame_font(CaptionedFrame& frame);

// Fits the height of `box`'s one line. The multi-line boxes need nothing of
// the kind: they wrap their lines and scroll with the caret.
void fit_line_font(QLineEdit& box);

}  // namespace veldrim
