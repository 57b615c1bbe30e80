// A group frame drawn as the native one is: its top line runs through the
// middle of the caption, which interrupts it, so controls placed below the
// caption stand clear of the line. Qt's styles draw the line below the caption.
#pragma once

#include <QGroupBox>

namespace veldrim {

class CaptionedFrame : public QGroupBox {
    Q_OBJECT
  public:
    using QGroupBox::QGroupBox;

    // Where the caption stands, and the height at which the top line is drawn.
    QRect caption_rect() const;
    int line_y() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace veldrim
