#include "benchmarks/first_frame.h"

#include <time.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace veldrim::bench {

namespace {

void report_now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    std::fflush(stdout);
}

// The window's first paint event comes while the whole window is being drawn;
// the backing store is flushed to the screen once that drawing returns. A
// queued call runs only after that, on the next turn of the event loop.
class FirstPaint : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(qApp, &report_now, Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void report_first_frame(QWidget& window) { window.installEventFilter(new FirstPaint(&window)); }

}  // namespace veldrim::bench
