#include "ui/qt/default_font.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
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

// A single-line box shows one line, centred in its text area, and does not
// grow: the whole line, descenders and all, must fit that area's height.
bool line_fits(const QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    const QRect area = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    // Qt's line edit keeps a margin of a pixel above and below the text.
    return QFontMetrics(box.font()).height() <= area.height() - 2;
}

// Gives `widget` the desktop's font, stepped down until `fits` holds of it.
template <typename Widget, typename Fits>
void step_down_until(Widget& widget, Fits fits) {
    QFont font = QApplication::font(&widget);
    // A desktop font given in pixels steps down by pixels.
    const bool in_points = font.pointSizeF() > 0;
    while (!fits(widget)) {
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
        widget.setFont(font);
    }
}

}  // namespace

void fit_frame_font(CaptionedFrame& frame) {
    step_down_until(frame, [](const CaptionedFrame& f) { return captions_fit(f); });
}

void fit_line_font(QLineEdit& box) {
    step_down_until(box, [](const QLineEdit& b) { return line_fits(b); });
}

}  // namespace veldrim
