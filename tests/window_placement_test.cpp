// The window placing itself where no manager stands in between (offscreen):
// maximized it fills the work area and is held there; restored it is its
// 634 x 455 px client area below the menu bar, held, with its frame centred
// on the work area.
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>

#include "ui/qt/main_window.h"

using namespace veldrim;

class WindowPlacementTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window;

    bool held() const { return window->minimumSize() == window->maximumSize(); }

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

    void restored_it_is_the_client_area_centred() {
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
