#include "ui/qt/option_button_style.h"

#include <QStyleOption>

namespace veldrim {

// Both a button's hit test and its accessible rectangle are its click rect.
QRect OptionButtonStyle::subElementRect(SubElement element, const QStyleOption* option,
                                        const QWidget* widget) const {
    if (element == SE_RadioButtonClickRect) {
        return option->rect;
    }
    return VisibleEdgesStyle::subElementRect(element, option, widget);
}

}  // namespace veldrim
