// The window placing itself where no manager stands in between (offscreen):
// maximized it fills the work area and is held there; restored it is its
// 634 x 455 px client area below the menu bar, held, with its frame centred
// on the work area. On a screen too small for that client area, the window
// fits the work area and its client area scrolls, each control that takes
// the focus into view; elsewhere no scroll bar shows.
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <memory>

#include "ui/control_layout.h"
#include "ui/qt/main_window.h"

using namespace veldrim;

class WindowPlacementTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window;

    bool held() const { return window->minimumSize() == window->maximumSize(); }

    // Whether the client area below the menu bar, 634 x 455 px, fits the
    // work area.
    bool client_fits() const {
        const QSize area = window->screen()->availableGeometry().size();
        return area.width() >= 634 && area.height() >= 455 + window->menuBar()->height();
    }

    // The controls scroll into view as they take the focus, and the frame
    // fits the work area.
    void check_every_control_reached() {
        auto* scroll = qobject_cast<QScrollArea*>(window->centralWidget());
        QVERIFY(scroll);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTRY_VERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
        const auto scrolls = [scroll] {
            return scroll->horizontalScrollBar()->isVisible() ||
                   scroll->verticalScrollBar()->isVisible();
        };
        QTRY_COMPARE(scrolls(), !client_fits());
        for (const layout::Control& control : layout::kControls) {
            auto* widget = window->findChild<QWidget*>(QString::fromUtf8(control.name));
            if (widget->focusPolicy() == Qt::NoFocus) {
                continue;
            }
            widget->setFocus();
            const QRect seen(widget->mapTo(scroll->viewport(), QPoint()), widget->size());
            QVERIFY2(scroll->viewport()->rect().contains(seen), control.name.data());
        }
    }

    // Centred to the pixel that halving an odd margin, or rounding at
    // fractional scales, leaves.
    static bool centred(const QRect& frame, const QRect& area) {
        return std::abs((frame.left() - area.left()) - (area.right() - frame.right())) <= 2 &&
               std::abs((frame.top() - area.top()) - (area.bottom() - frame.bottom())) <= 2;
    }

  private slots:
    void init() {
        window = std::make_unique<MainWindow>();
        window->open();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() { window.reset(); }

    void maximized_it_fills_the_work_area_and_is_held() {
        const QRect area = window->screen()->availableGeometry();
        QTRY_VERIFY(held());
        QVERIFY(std::abs(window->frameGeometry().width() - area.width()) <= 1);
        QVERIFY(std::abs(window->frameGeometry().height() - area.height()) <= 1);
    }

    void maximized_every_control_can_be_reached() {
        QTRY_VERIFY(held());
        check_every_control_reached();
    }

    void restored_every_control_can_be_reached() {
        window->windowHandle()->setWindowStates(Qt::WindowNoState);
        QTRY_VERIFY(!window->isMaximized() && held());
        check_every_control_reached();
    }

    void restored_it_is_the_client_area_centred() {
        if (!client_fits()) {
            QSKIP("the screen cannot hold the client area");
        }
        window->windowHandle()->setWindowStates(Qt::WindowNoState);
        QTRY_COMPARE(window->centralWidget()->size(), QSize(634, 455));
        QCOMPARE(window->centralWidget()->y(), window->menuBar()->geometry().bottom() + 1);
        QVERIFY(held());
        QTRY_VERIFY(centred(window->frameGeometry(), window->screen()->availableGeometry()));
        // Maximized again, it fills the work area again, held at that size.
        window->windowHandle()->setWindowStates(Qt::WindowMaximized);
        QTRY_VERIFY(window->size() != window->minimumSizeHint() && held());
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
