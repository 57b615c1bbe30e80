#include "ui/qt/window_frame.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

#include "ui/qt/outside_destruction.h"

namespace veldrim {

namespace {

// The close button's cross, in the text's colour, sharp at any scale.
QIcon cross(int size) {
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap image(QSize(size, size) * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(qApp->palette().color(QPalette::WindowText), 1.5));
    const qreal inset = size / 4.0;
    painter.drawLine(QPointF(inset, inset), QPointF(size - inset, size - inset));
    painter.drawLine(QPointF(size - inset, inset), QPointF(inset, size - inset));
    return QIcon(image);
}

class TitleBar : public QWidget {
  public:
    explicit TitleBar(QWidget& window) : QWidget(&window), window_(window) {
        setObjectName(QStringLiteral("title bar"));
        setFocusPolicy(Qt::NoFocus);

        const int icon_size = style()->pixelMetric(QStyle::PM_SmallIconSize);
        icon_.setPixmap(window.windowIcon().pixmap(icon_size));
        QFont caption_font = font();
        caption_font.setBold(true);
        caption_.setFont(caption_font);
        caption_.setAlignment(Qt::AlignCenter);
        caption_.setTextFormat(Qt::PlainText);
        close_.setIcon(cross(icon_size));
        close_.setAutoRaise(true);
        close_.setFocusPolicy(Qt::NoFocus);
        close_.setAccessibleName(QStringLiteral("Close"));
        connect(&close_, &QToolButton::clicked, &window, &QWidget::close);

        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(6, 2, 4, 2);
        row->addWidget(&icon_);
        // As wide a gap as the close button, so the caption sits centred.
        row->addSpacing(close_.sizeHint().width() - icon_size);
        row->addWidget(&caption_, 1);
        row->addWidget(&close_);

        setFixedHeight(std::max(sizeHint().height(), 2 * fontMetrics().height()));
        create_system_menu();
        window.installEventFilter(this);
        show_caption();
        // The window leaves the bar its height at the top.
        window.setContentsMargins(0, height(), 0, 0);
    }

    ~TitleBar() override { end_move(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (move_ != Move::None && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_ && follow_move(*event)) {
            return true;
        }
        if (watched == &window_) {
            switch (event->type()) {
                case QEvent::Resize:
                    setGeometry(0, 0, window_.width(), height());
                    break;
                case QEvent::WindowTitleChange:
                    show_caption();
                    break;
                case QEvent::ActivationChange:
                    caption_.setEnabled(window_.isActiveWindow());
                    if (!window_.isActiveWindow()) {
                        end_move();
                    }
                    break;
                default:
                    break;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

    // Dragging the bar moves the window; the compositor does the moving.
    // The icon and the right button open the system menu.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::RightButton) {
            menu_.popup(event->globalPosition().toPoint());
        } else if (event->button() == Qt::LeftButton &&
                   childAt(event->position().toPoint()) == &icon_) {
            show_menu_below_icon();
        } else if (event->button() == Qt::LeftButton && window_.windowHandle()) {
            window_.windowHandle()->startSystemMove();
        }
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window).darker(112));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(rect().bottomLeft(), rect().bottomRight());
    }

  private:
    void show_caption() { caption_.setText(window_.windowTitle()); }

    // The commands a window's system menu has that apply to one of fixed
    // size with no minimize or maximize button: Restore while it is
    // maximized, Move while it is not, and Close. Alt+Space opens it too.
    void create_system_menu() {
        menu_.setObjectName(QStringLiteral("system menu"));
        QAction* restore = menu_.addAction(QStringLiteral("&Restore"), this, [this] {
            window_.windowHandle()->setWindowStates(Qt::WindowNoState);
        });
        QAction* move = menu_.addAction(QStringLiteral("&Move"), this, &TitleBar::start_move);
        menu_.addSeparator();
        menu_.addAction(QStringLiteral("&Close"), &window_, &QWidget::close);
        connect(&menu_, &QMenu::aboutToShow, this, [this, restore, move] {
            const bool maximized = window_.windowHandle()->windowStates() & Qt::WindowMaximized;
            restore->setVisible(maximized);
            move->setEnabled(!maximized);
        });
        // For whichever window the key reaches that no box blocks: Qt may
        // call none active where the compositor has no keyboard to give.
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, &TitleBar::show_menu_below_icon);
    }

    void show_menu_below_icon() { menu_.popup(mapToGlobal(QPoint(0, height()))); }

    // Only the compositor moves a window, and only while a button it saw
    // pressed is held: Move turns the pointer into the move cursor, and the
    // next press in the window starts the compositor's move from there; it
    // and its release go no further. Escape, Enter or leaving the window
    // gives up.
    void start_move() {
        move_ = Move::Armed;
        QGuiApplication::setOverrideCursor(Qt::SizeAllCursor);
        qApp->installEventFilter(this);
    }

    // Whether `event`, bound for the window, was the move's.
    bool follow_move(const QEvent& event) {
        switch (event.type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (move_ == Move::Pressed) {
                    end_move();  // the release never came: the move is over
                    return false;
                }
                QGuiApplication::restoreOverrideCursor();
                move_ = Move::Pressed;
                if (static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton) {
                    window_.windowHandle()->startSystemMove();
                }
                return true;
            case QEvent::MouseButtonRelease:
                if (move_ == Move::Pressed) {
                    end_move();
                    return true;
                }
                return false;
            case QEvent::KeyPress: {
                const int key = static_cast<const QKeyEvent&>(event).key();
                if (move_ == Move::Armed && (key == Qt::Key_Escape || key == Qt::Key_Return)) {
                    end_move();
                    return true;
                }
                return false;
            }
            default:
                return false;
        }
    }

    void end_move() {
        if (move_ == Move::Armed) {
            QGuiApplication::restoreOverrideCursor();
        }
        if (move_ != Move::None) {
            qApp->removeEventFilter(this);
        }
        move_ = Move::None;
    }

    QWidget& window_;
    QLabel icon_{this};
    QLabel caption_{this};
    QToolButton close_{this};
    QMenu menu_{this};
    enum class Move { None, Armed, Pressed } move_ = Move::None;
};

// A line around the window's edge, drawn over whatever lies there, so that
// a window without the compositor's frame still stands apart from the one
// beneath it.
class Outline : public QWidget {
  public:
    explicit Outline(QWidget& window) : QWidget(&window), window_(window) {
        setObjectName(QStringLiteral("outline"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ &&
            (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
            setGeometry(window_.rect());
            raise();
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

  private:
    QWidget& window_;
};

// Marks a window whose frame the compositor draws; its boxes follow it.
constexpr char kCompositorFrame[] = "veldrim_compositor_frame";

// The title bar and outline a window draws itself, in their places at once
// where the window shows already.
void draw_own_frame(QWidget& window) {
    auto* bar = new TitleBar(window);
    auto* outline = new Outline(window);
    if (window.isVisible()) {
        bar->setGeometry(0, 0, window.width(), bar->height());
        outline->setGeometry(window.rect());
        bar->show();
        outline->show();
        outline->raise();
    }
}

}  // namespace

void give_close_only_frame(QWidget& window, Qt::WindowType type) {
    // A window destroyed by another client is closed as its close button
    // would close it: a box so dismissed, the main window so ended, with the
    // program, whose boxes, transient for it, do not keep it running.
    when_destroyed_from_outside(window, [&window] { window.close(); });
    // A box of a window whose frame the compositor draws asks it for a
    // frame too, as every window does on X11: a frameless one would be taken
    // for drawing its own (sway leaves it without title and border).
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
        (owner && owner->property(kCompositorFrame).toBool())) {
        window.setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        return;
    }
    // Alone: Qt drops it beside the hints for title bar buttons.
    window.setWindowFlags(type | Qt::FramelessWindowHint);
    draw_own_frame(window);
}

void leave_frame_to_compositor(QWidget& window) {
    for (const char* name : {"title bar", "outline"}) {
        delete window.findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }
    window.setContentsMargins(0, 0, 0, 0);
    window.setProperty(kCompositorFrame, true);
}

void take_frame_back(QWidget& window) {
    window.setProperty(kCompositorFrame, false);
    draw_own_frame(window);
}

}  // namespace veldrim
