// Qt's windows ask for their structure events, so the X server tells the
// program when one of them is destroyed, by whomever.
#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>

#include "ui/qt/outside_destruction.h"

namespace veldrim {

namespace {

class DestructionWatch : public QObject, public QAbstractNativeEventFilter {
  public:
    DestructionWatch(QWidget& window, std::function<void()> then)
        : QObject(&window), window_(window), then_(std::move(then)) {
        QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
    }
    ~DestructionWatch() override {
        if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
            dispatcher->removeNativeEventFilter(this);
        }
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) {
            return false;
        }
        // Qt forgets the id of a window it destroys itself before the
        // server's notice comes back: a match was destroyed by another.
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        if (window_.testAttribute(Qt::WA_WState_Created) &&
            destroyed->window == static_cast<xcb_window_t>(window_.internalWinId())) {
            QMetaObject::invokeMethod(this, then_, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    QWidget& window_;
    std::function<void()> then_;
};

}  // namespace

void when_destroyed_from_outside(QWidget& window, std::function<void()> then) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        new DestructionWatch(window, std::move(then));
    }
}

}  // namespace veldrim
