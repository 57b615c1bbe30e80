#include "ui/qt/default_font.h"

#include <QApplication>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "ui/qt/captioned_frame.h"

namespace veldrim {

namespace {

// The smallest size tried: below it no caption is legible anyway.
constexpr qreal kSmallestPointSize = 6;
constexpr qreal kPointStep = 0.5;

// An option button's caption stands right of the mark: all of its advance
// there, and its letters within the button's height.
bool caption_fits(const QRadioButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect area =
        button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    const QFontMetrics metrics(button.font());
    return area.left() + metrics.horizontalAdvance(button.text()) <= button.width() &&
           metrics.tightBoundingRect(button.text()).height() <= button.height();
}

// The frame's caption runs with as much room at its end as at its start, and
// its letters end above the buttons inside.
bool caption_fits(const CaptionedFrame& frame) {
    const QRect caption = frame.caption_rect();
    if (caption.right() + caption.left() >= frame.width()) {
        return false;
    }
    const QFontMetrics metrics(frame.font());
    const int ink_bottom =
        caption.top() + metrics.ascent() + metrics.tightBoundingRect(frame.title()).bottom();
    const auto buttons = frame.findChildren<QWidget*>();
    return std::ranges::all_of(
        buttons, [ink_bottom](const QWidget* button) { return ink_bottom < button->y(); });
}

bool captions_fit(const CaptionedFrame& frame) {
    const auto buttons = frame.findChildren<QRadioButton*>();
    return caption_fits(frame) &&
           std::ranges::all_of(buttons, [](auto* b) { return caption_fits(*b); });
}

}  // namespace

void fit_frame_font(CaptionedFrame& frame) {
    QFont font = QApplication::font(&frame);
    // A desktop font given in pixels steps down by pixels.
    const bool in_points = font.pointSizeF() > 0;
    while (!captions_fit(frame)) {
        if (in_points) {
            if (font.pointSizeF() - kPointStep < kSmallestPointSize) {
                return;
            }
            font.setPointSizeF(font.pointSizeF() - kPointStep);
        } else {
            if (font.pixelSize() <= 1) {
                return;
            }
            font.setPixelSize(font.pixelSize() - 1);
        }
        frame.setFont(font);
    }
}

}  // namespace veldrim
