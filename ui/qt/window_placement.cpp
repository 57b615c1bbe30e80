#include "ui/qt/window_placement.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QExposeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>

#include "ui/qt/window_frame.h"
#include "ui/qt/window_manager_state.h"

namespace veldrim {

namespace {

// Platforms on which a window's own geometry is where it ends up.
constexpr std::array<const char*, 2> kPlacingPlatforms = {"xcb", "offscreen"};

// The smallest size that shows the whole client area below the menu bar, or
// as much of it as the work area holds with the frame.
QSize normal_size(const QWidget& window) {
    const QSize room = window.screen()->availableGeometry().size().shrunkBy(
        window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins());
    return window.minimumSizeHint().boundedTo(room);
}

// A scroll area that asks for the whole of its client area: the window's
// normal size stays that of the client area, and the window is made smaller
// only where it has to be.
class ClientScrollArea : public QScrollArea {
  public:
    explicit ClientScrollArea(QWidget* client) {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);  // the tab walk is the controls' alone
        setWidgetResizable(true);     // a larger window leaves the rest empty
        setWidget(client);
        // Each control that takes the focus, by the keyboard or in code,
        // scrolls into view, whole, not only its caret.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && widget()->isAncestorOf(now)) {
                const QRect place(now->mapTo(widget(), QPoint()), now->size());
                ensureVisible(place.center().x(), place.center().y(), (place.width() + 1) / 2,
                              (place.height() + 1) / 2);
            }
        });
    }

    QSize minimumSizeHint() const override { return widget()->minimumSize(); }
    QSize sizeHint() const override { return widget()->minimumSize(); }
};

// The place of a frame around a client of `size` that centres it on the
// work area, with the frame the manager draws now.
QPoint centred_frame(const QWidget& window, QSize size) {
    const QRect area = window.screen()->availableGeometry();
    const QMargins frame = window.windowHandle()->frameMargins();
    const QSize outer = size.grownBy(frame);
    return area.topLeft() +
           QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
}

// Where the window places itself: holds it at the manager's size once the
// manager has given it one, and at the normal size, centred, once restored.
// Nothing is held before the manager has first sized the window: some
// managers will not maximize a window of fixed size, and some show a window
// first and maximize it after.
class PlacementKeeper : public QObject {
  public:
    explicit PlacementKeeper(QWidget& window)
        : QObject(&window), window_(window), hold_answer_(window, [this](bool maximized) {
              answer_ = maximized ? Answer::Maximized : Answer::Dropped;
              // Answered amid the X server's events: followed once they are.
              QTimer::singleShot(0, this, [this] { follow(); });
          }) {
        window.installEventFilter(this);
        window.windowHandle()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Expose:
                if (!shown_ && !shown_held_back_ && about_to_be_maximized()) {
                    hold_back();  // nothing drawn at a size about to go
                    return true;
                }
                shown_ = shown_ || window_.windowHandle()->isExposed();
                follow();
                break;
            case QEvent::WindowStateChange:
                show_held_back_when_due();
                follow();
                break;
            case QEvent::Resize:
            case QEvent::Move:
                if (watched == &window_) {
                    show_held_back_when_due();
                    follow();
                }
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    enum class Phase {
        Asked,     // maximizing asked for, not yet given
        Held,      // maximized by the manager, held at its size
        Kept,      // held, the state dropped by the manager as it read the hold
        Restored,  // restored by the manager, at the normal size
    };

    void follow() {
        if (!shown_) {
            return;
        }
        // Asking the manager is a round trip to the X server: only the
        // phases that need its answer ask, so the first frame does not wait.
        switch (phase_) {
            case Phase::Asked:
                // Any size the manager gives is its answer: some (fvwm)
                // maximize without saying so, some (i3) tile instead. Where
                // the work area cuts the normal size, the maximized one can
                // be the same: the manager's word is asked then.
                if (window_.size() != normal_size(window_) ||
                    (normal_size(window_) != window_.minimumSizeHint() &&
                     manager_maximized(window_))) {
                    hold_maximized();
                }
                break;
            case Phase::Held:
                if (manager_maximized(window_)) {
                    // The manager's size may change; a pixel is the rounding
                    // of a fractional scale, which holding again would only
                    // feed.
                    const QSize change = window_.size() - window_.minimumSize();
                    if (std::abs(change.width()) > 1 || std::abs(change.height()) > 1) {
                        hold_maximized();
                    }
                } else if (answer_ == Answer::Awaited) {
                    // The state read may be ahead of the events that bring
                    // the manager's answer to the hold: decided once they
                    // have.
                } else if (answer_ == Answer::Dropped) {
                    // A manager that keeps no window of fixed size maximized
                    // (openbox) drops the state as it reads the hold, puts
                    // the window back where it first showed it and gives it
                    // its borders again, and one that never said so drops
                    // nothing: the frame stays where and as it was given,
                    // since that was no restore.
                    phase_ = Phase::Kept;
                } else {
                    phase_ = Phase::Restored;
                    centring_ = true;
                }
                break;
            case Phase::Kept:
                hold(held_frame_.size().shrunkBy(window_.windowHandle()->frameMargins()));
                if (window_.frameGeometry().topLeft() != held_frame_.topLeft()) {
                    window_.move(held_frame_.topLeft());
                }
                break;
            case Phase::Restored:
                if (window_.size() != normal_size(window_) && manager_maximized(window_)) {
                    hold_maximized();
                }
                break;
        }
        if (phase_ == Phase::Restored) {
            place_restored();
        }
    }

    // Whether the manager shows the window at its normal size, short of the
    // work area, though it has already called it maximized (KWin): the
    // maximized size follows.
    bool about_to_be_maximized() const {
        return phase_ == Phase::Asked && window_.windowHandle()->isExposed() &&
               window_.size() == normal_size(window_) &&
               window_.frameGeometry() != window_.screen()->availableGeometry() &&
               manager_maximized(window_);
    }

    // Holds the first exposure back until the window is no longer about to
    // be maximized: the manager has given it another size or place, or no
    // longer calls it maximized. A manager that does neither in time (or no
    // manager at all, where the window's own state stands) gets the window
    // drawn where it is.
    void hold_back() {
        if (!held_back_) {
            held_back_ = true;
            QTimer::singleShot(kMaximizingTime, this, [this] { show_held_back(); });
        }
    }

    void show_held_back_when_due() {
        if (held_back_ && !about_to_be_maximized()) {
            show_held_back();
        }
    }

    // Once only: what shows from then on is drawn as it comes.
    void show_held_back() {
        if (held_back_) {
            held_back_ = false;
            shown_held_back_ = true;
            QExposeEvent exposed(QRect(QPoint(), window_.windowHandle()->size()));
            QCoreApplication::sendEvent(window_.windowHandle(), &exposed);
        }
    }

    void hold_maximized() {
        const bool holding_anew = phase_ != Phase::Held;
        phase_ = Phase::Held;
        held_frame_ = window_.frameGeometry();
        const bool hints_written = hold(window_.size());
        if (holding_anew) {
            // Hints the manager already had it need not answer.
            answer_ = hints_written ? Answer::Awaited : Answer::Maximized;
            if (hints_written) {
                hold_answer_.await();
            }
        }
    }

    // Centred once after each restore; the user may move it from there.
    void place_restored() {
        hold(normal_size(window_));
        if (!centring_ || window_.size() != normal_size(window_)) {
            return;
        }
        const QPoint place = centred_frame(window_, window_.size());
        if (window_.frameGeometry().topLeft() == place) {
            centring_ = false;
        } else {
            window_.move(place);
        }
    }

    // Whether the size hints changed.
    bool hold(QSize size) {
        const bool changed = window_.minimumSize() != size || window_.maximumSize() != size;
        if (changed) {
            window_.setFixedSize(size);
        }
        // Maximizing was allowed only until the manager had done it.
        if (window_.windowHandle()->flags() != window_.windowFlags()) {
            window_.windowHandle()->setFlags(window_.windowFlags());
        }
        return changed;
    }

    // How long a manager that calls the window maximized at its normal size
    // may take to maximize it.
    static constexpr auto kMaximizingTime = std::chrono::seconds(1);

    // The manager's answer to the hold: whether it still called the window
    // maximized as it read the hints that fix its size.
    enum class Answer { Awaited, Maximized, Dropped };

    QWidget& window_;
    bool shown_ = false;
    bool held_back_ = false;
    bool shown_held_back_ = false;
    Phase phase_ = Phase::Asked;
    HintsAnswer hold_answer_;
    Answer answer_ = Answer::Awaited;
    QRect held_frame_;
    bool centring_ = false;
};

// Where the compositor alone places and sizes the window (Wayland): one that
// maximizes it, when asked, as floating desktops do, is left to; restored,
// the window keeps its one normal size. No size limit is set for this: a
// maximized surface must take exactly the size the compositor configures,
// and Qt applies that size within its own limits before the window learns of
// the new state. A compositor that never maximized the window and, as it
// first arranges it, gives it another size tiles it: the window takes the
// tile's size, whatever it is, and leaves its frame to the compositor, which
// draws its own title bar there. One that leaves it its size floats it (sway,
// by a user's rule): it keeps its own, also once the user resizes it, with
// the controls in their places. Qt tells nothing of the tiled states the
// compositor sends; but a compositor arranges a window as it first shows it,
// before any user can resize it: a size given soon after the window draws its
// first frame is the arrangement's, one given later the user's. A tiled
// window that the user floats later is given back the size of its first
// frame, where that was its own (sway's floating size for it), and draws its
// own frame again.
class CompositorSizeKeeper : public QObject {
  public:
    explicit CompositorSizeKeeper(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
        window.windowHandle()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && !shown_ && window_.windowHandle()->isExposed()) {
            shown_ = true;
            follow();
        }
        if (watched == &window_ && event->type() == QEvent::Paint && !first_frame_.isValid()) {
            first_frame_ = window_.size();
            QTimer::singleShot(kCompositorArrangeTime, this, [this] { arranged_ = true; });
        }
        if (watched == &window_ && event->type() == QEvent::Resize) {
            follow();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void follow() {
        if (!shown_) {
            return;
        }
        const Qt::WindowStates states = window_.windowHandle()->windowStates();
        if (tiled_) {
            if (states == Qt::WindowNoState && window_.size() == floated_size_) {
                tiled_ = false;
                take_frame_back(window_);
            }
        } else if (states & Qt::WindowMaximized) {
            maximized_once_ = true;
        } else if (states == Qt::WindowNoState && window_.size() != normal_size(window_)) {
            if (maximized_once_) {
                window_.resize(normal_size(window_));
            } else if (!arranged_) {
                tiled_ = true;
                // Shown first at its own size, it gets that size floated.
                floated_size_ = first_frame_ == normal_size(window_) ? first_frame_ : QSize();
                leave_frame_to_compositor(window_);
            }
        }
    }

    QWidget& window_;
    bool shown_ = false;
    QSize first_frame_;  // invalid until the window draws its first frame
    bool arranged_ = false;
    QSize floated_size_;
    bool maximized_once_ = false;
    bool tiled_ = false;
};

}  // namespace

QWidget* scrolled_where_cut(QWidget* client) { return new ClientScrollArea(client); }

bool windows_place_themselves() {
    const QString platform = QGuiApplication::platformName();
    return std::ranges::any_of(kPlacingPlatforms,
                               [&platform](const char* name) { return platform == name; });
}

void place_filling_the_screen(QWidget& window) {
    window.setWindowState(Qt::WindowMaximized);
    window.winId();  // the keepers watch the native window
    if (!windows_place_themselves()) {
        new CompositorSizeKeeper(window);
        window.show();
        return;
    }
    // Managers that honour the hints maximize only a window that allows it:
    // allowed until the manager has done so, then held.
    window.windowHandle()->setFlags(window.windowFlags() | Qt::WindowMaximizeButtonHint);
    // On the monitor the pointer is on, as managers place a new window that
    // asks for no place of its own.
    if (QGuiApplication::screens().size() > 1) {
        if (QScreen* pointed = QGuiApplication::screenAt(QCursor::pos())) {
            window.windowHandle()->setScreen(pointed);
        }
    }
    // A window whose client area the work area cannot hold is as small as
    // the manager makes it, until it is held.
    if (normal_size(window) != window.minimumSizeHint()) {
        window.setMinimumSize(1, 1);
    }
    window.resize(normal_size(window));
    // Where a manager that keeps no window of fixed size maximized (openbox)
    // puts it back once it is held: with its frame where the maximized frame
    // is, so that nothing moves on the screen.
    const QPoint corner = window.screen()->availableGeometry().topLeft();
    if (const std::optional<QMargins> frame = frame_to_come(window)) {
        window.windowHandle()->setPosition(corner + QPoint(frame->left(), frame->top()));
    } else {
        window.move(corner);
    }
    new PlacementKeeper(window);
    window.show();
}

}  // namespace veldrim
