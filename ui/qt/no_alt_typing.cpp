#include "ui/qt/no_alt_typing.h"

#include <QKeyEvent>

namespace veldrim {

bool NoAltTyping::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Alt is AltGr on some keyboards, which does type characters.
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) &&
            !key->text().isEmpty()) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace veldrim
