/*
 * Gives a widget the accessible role of a notification through a factory, then hides, renames and
 * shows it for each text.
 */
#include "ui/qt/announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace veldrim {

namespace {

QAccessibleInterface* notification_for(const QString&, QObject* object) {
    if (auto* announcement = qobject_cast<Announcement*>(object)) {
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    // A static initialiser runs once, so further instances do not install the factory again.
    static const bool factory_installed = (QAccessible::installFactory(notification_for), true);
    Q_UNUSED(factory_installed);
    setObjectName(QStringLiteral("announcement"));
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcement::say(const QString& text) {
    // Without this, show() would do nothing on a widget still visible from the last text.
    hide();
    setAccessibleName(text);
    show();
}

}  // namespace veldrim
