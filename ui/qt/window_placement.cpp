#include "ui/qt/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>

#include "ui/qt/frame_extents.h"

namespace veldrim {

namespace {

// Platforms on which a window's own geometry is where it ends up.
constexpr std::array<const char*, 2> kPlacingPlatforms = {"xcb", "offscreen"};

// Keeps a window that the compositor sizes at its one normal size whenever it
// is not maximized. No size limit is set for this: a maximized surface must
// take exactly the size the compositor configures, and Qt applies that size
// within its own limits before the window learns of the new state.
class NormalSizeKeeper : public QObject {
  public:
    explicit NormalSizeKeeper(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Resize && window_.windowHandle() &&
            window_.windowHandle()->windowStates() == Qt::WindowNoState &&
            window_.size() != window_.minimumSizeHint()) {
            window_.resize(window_.minimumSizeHint());
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget& window_;
};

}  // namespace

bool windows_place_themselves() {
    const QString platform = QGuiApplication::platformName();
    return std::ranges::any_of(kPlacingPlatforms,
                               [&platform](const char* name) { return platform == name; });
}

void prepare_filling_the_screen(QWidget& window) {
    window.setWindowState(Qt::WindowMaximized);
    request_frame_extents(window);
}

void place_filling_the_screen(QWidget& window) {
    if (!windows_place_themselves()) {
        new NormalSizeKeeper(window);
        window.show();
        return;
    }
    const QRect area = window.screen()->availableGeometry();
    const QRect client = area.marginsRemoved(requested_frame_extents(window));
    window.setFixedSize(client.size());
    window.setGeometry(client);
    window.show();
}

}  // namespace veldrim
