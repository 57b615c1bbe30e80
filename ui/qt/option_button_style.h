// The option buttons' style: the text boxes' underneath, except that a button
// answers to a click anywhere in its box, as the native option button does,
// and so tells assistive tools its whole box, not only its mark and caption.
#pragma once

#include "ui/qt/visible_edges_style.h"

namespace veldrim {

class OptionButtonStyle : public VisibleEdgesStyle {
  public:
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
};

}  // namespace veldrim
