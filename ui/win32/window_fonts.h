// The two fonts of the window's controls at one screen density: the bold
// caption font and the desktop's message font.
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

  private:
    HFONT bold_;
    HFONT message_;
};

}  // namespace veldrim
