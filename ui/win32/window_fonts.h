// The fonts of the window's controls at one screen density: the bold caption
// font, the desktop's message font, and that font at a size at which the
// option buttons' and the frame's captions show whole.
#pragma once

#include <windows.h>

namespace veldrim {

class WindowFonts {
  public:
    explicit WindowFonts(UINT dots_per_inch);
    ~WindowFonts();
    WindowFonts(const WindowFonts&) = delete;
    WindowFonts& operator=(const WindowFonts&) = delete;

    HFONT bold() const { return bold_; }
    HFONT message() const { return message_; }
    // The message font where every option and frame caption fits its box
    // there, else the largest size below it, in steps of a pixel, where they
    // do: a desktop set to bigger text would cut them off.
    HFONT captions() const { return captions_; }

  private:
    HFONT bold_;
    HFONT message_;
    HFONT captions_;
};

}  // namespace veldrim
