/*
 * Lets the underlying style paint each primitive first, then strokes a one-pixel outline over
 * frames, line edits and radio indicators.
 */
#include "ui/qt/visible_edges_style.h"

#include <QPainter>
#include <QStyleOption>

namespace veldrim {

namespace {

// Averages each channel in integers: black ground and white text give (0 + 255) / 2 = 127.
QColor edge_colour(const QPalette& palette) {
    const QColor ground = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    return QColor((ground.red() + text.red()) / 2, (ground.green() + text.green()) / 2,
                  (ground.blue() + text.blue()) / 2);
}

}  // namespace

void VisibleEdgesStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool box_edge = element == PE_Frame || element == PE_FrameLineEdit;
    if (!box_edge && element != PE_IndicatorRadioButton) {
        return;
    }
    painter->save();
    painter->setPen(QPen(edge_colour(option->palette), 1));
    // An inherited brush would fill the shape and hide the radio button's dot.
    painter->setBrush(Qt::NoBrush);
    if (box_edge) {
        // Half a pixel in, the stroke stays inside the rect: width 20 runs from 0.5 to 19.5.
        painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->drawEllipse(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter->restore();
}

}  // namespace veldrim
