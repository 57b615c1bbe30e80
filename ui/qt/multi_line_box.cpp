#include "ui/qt/multi_line_box.h"

#include <QMimeData>

namespace veldrim {

MultiLineBox::MultiLineBox(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// On X11, Qt 6.4 hands a paste a null source when no program owns the
// clipboard or selection (none ever did, or its owner has quit); its own
// insertion would read through that null. Paste, middle click, the context
// menu and drops all come through these two.
bool MultiLineBox::canInsertFromMimeData(const QMimeData* source) const {
    return source && source->hasText();
}

void MultiLineBox::insertFromMimeData(const QMimeData* source) {
    if (canInsertFromMimeData(source)) {
        insertPlainText(source->text());
        ensureCursorVisible();
    }
}

}  // namespace veldrim
