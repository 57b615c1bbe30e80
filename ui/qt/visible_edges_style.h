// The text boxes' and option buttons' style: the application's style, whichever
// it is when asked, with each box's edge and each option's circle drawn over
// in a colour halfway between the window's ground and its text. Styles draw
// those edges in shades of the ground, which vanish where the ground is black,
// as in dark and high-contrast palettes; the halfway colour stands apart from
// both ground and text in any palette where the text can be read.
#pragma once

#include <QProxyStyle>

namespace veldrim {

class VisibleEdgesStyle : public QProxyStyle {
  public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace veldrim
