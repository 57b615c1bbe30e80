// The option buttons' style: the application's style underneath, whichever it
// is when asked, except that a button answers to a click anywhere in its box,
// as the native option button does, and so tells assistive tools its whole
// box, not only its mark and caption.
#pragma once

#include <QProxyStyle>

namespace veldrim {

class OptionButtonStyle : public QProxyStyle {
  public:
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
};

}  // namespace veldrim
