#include "ui/qt/captioned_frame.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyle>

namespace veldrim {

namespace {
// The caption's inset from the frame's left edge, and the gap it leaves in
// the line on either side.
constexpr int kCaptionLeft = 8;
constexpr int kGap = 2;
}  // namespace

QRect CaptionedFrame::caption_rect() const {
    const QFontMetrics metrics(font());
    return {kCaptionLeft, 0, metrics.horizontalAdvance(title()), metrics.height()};
}

int CaptionedFrame::line_y() const { return QFontMetrics(font()).height() / 2; }

// Styles place their group frame below a caption of their own measure, so
// the frame is drawn here: an etched line, as on the native desktop.
void CaptionedFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect caption = caption_rect();
    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(caption.adjusted(-kGap, 0, kGap, 0)));
    qDrawShadeRect(&painter, rect().adjusted(0, line_y(), 0, 0), palette(), true, 1, 0);
    painter.restore();
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(),
                          title(), QPalette::WindowText);
}

}  // namespace veldrim
