// The real main window as a client of a Wayland compositor, which alone
// places and sizes it. Run under scripts/wayland-session.sh; the compositor's
// size for a maximized window, or for its tile where it tiles the window
// (VELDRIM_TILED set), comes in VELDRIM_MAXIMIZED_SIZE as WxH.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "ui/qt/main_window.h"
#include "ui/qt/message_box.h"
#include "ui/qt/program_identity.h"
#include "ui/qt/window_placement.h"

using namespace veldrim;

class WaylandWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    QTemporaryDir work_dir;
    QSize maximized_size;
    bool tiled = false;

    template <typename T>
    T* control(const char* name) {
        return window->findChild<T*>(QLatin1String(name));
    }

    // The size the compositor gave the window, its title bar included.
    QSize frame_size() const { return window->frameGeometry().size(); }

    // The title bar a window draws in place of Qt's, which must offer the
    // close button alone, and above everything else in the window.
    static QAbstractButton* only_close_button(QWidget& window) {
        if (!(window.windowHandle()->flags() & Qt::FramelessWindowHint) ||
            window.windowHandle()->frameMargins() != QMargins()) {
            qWarning("Qt decorates %s itself", qPrintable(window.windowTitle()));
            return nullptr;
        }
        auto* bar = window.findChild<QWidget*>(QStringLiteral("title bar"));
        if (!bar || bar->geometry().topLeft() != QPoint(0, 0) || bar->width() != window.width() ||
            window.contentsMargins().top() != bar->height()) {
            qWarning("%s has no title bar at its top", qPrintable(window.windowTitle()));
            return nullptr;
        }
        const auto buttons = bar->findChildren<QAbstractButton*>();
        // Nothing drawn over the window may take the button's clicks.
        if (buttons.size() != 1 || buttons[0]->accessibleName() != "Close" ||
            window.childAt(buttons[0]->mapTo(&window, buttons[0]->rect().center())) != buttons[0]) {
            qWarning("%s's title bar does not offer the close button alone",
                     qPrintable(window.windowTitle()));
            return nullptr;
        }
        return buttons[0];
    }

    bool maximized() const { return window->windowHandle()->windowStates() & Qt::WindowMaximized; }

  private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName().startsWith("wayland"),
                 qPrintable(QGuiApplication::platformName()));
        const QStringList size = qEnvironmentVariable("VELDRIM_MAXIMIZED_SIZE").split('x');
        QCOMPARE(size.size(), 2);
        maximized_size = QSize(size[0].toInt(), size[1].toInt());
        tiled = qEnvironmentVariableIsSet("VELDRIM_TILED");
        QVERIFY(QDir::setCurrent(work_dir.path()));
        name_the_program();
        MessageBox::set_answer(
            [](QMessageBox& box) { qFatal("unexpected box: %s", qPrintable(box.text())); });
        window = std::make_unique<MainWindow>();
        window->open();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cannot_place_itself() { QVERIFY(!windows_place_themselves()); }

    void opens_maximized_at_the_compositors_size() {
        QTRY_VERIFY(maximized() != tiled);
        QTRY_COMPARE(frame_size(), maximized_size);
        // The controls keep their places in the larger client area.
        QCOMPARE(control<QWidget>("interp")->geometry(), QRect(280, 144, 345, 297));
        QCOMPARE(QGuiApplication::desktopFileName(), "org.veldrim.Veldrim");
    }

    // One title bar: the compositor's where it tiles the window (its bar
    // offers no buttons), else the window's own, and never Qt's.
    void title_bar_offers_only_close() {
        if (tiled) {
            QVERIFY(window->windowHandle()->flags() & Qt::FramelessWindowHint);
            QVERIFY(!window->findChild<QWidget*>("title bar"));
            QCOMPARE(window->contentsMargins(), QMargins());
            QCOMPARE(window->menuBar()->geometry().top(), 0);
            return;
        }
        QVERIFY(only_close_button(*window));
        const auto labels = window->findChild<QWidget*>("title bar")->findChildren<QLabel*>();
        QVERIFY(std::ranges::any_of(
            labels, [](QLabel* label) { return label->text() == "Tamsett's VELDRIM"; }));
        QVERIFY(window->menuBar()->geometry().top() >=
                window->findChild<QWidget*>("title bar")->height());
    }

    // A message box is a window of its own, with the same title bar; its
    // close button dismisses it. Where the compositor draws the main
    // window's title bar, it draws the box's too.
    void message_box_offers_only_close() {
        bool dismissed = false;
        MessageBox::set_answer([&dismissed, this](QMessageBox& box) {
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            if (tiled) {
                QVERIFY(!box.findChild<QWidget*>("title bar"));
                QCOMPARE(box.contentsMargins(), QMargins());
                QTest::keyClick(&box, Qt::Key_Return);
                QTRY_VERIFY(!box.isVisible());
                dismissed = true;
                return;
            }
            QAbstractButton* close = only_close_button(box);
            QVERIFY(close);
            QTest::mouseClick(close, Qt::LeftButton);
            QTRY_VERIFY(!box.isVisible());
            dismissed = true;
        });
        window->handlers().wh_Click();
        MessageBox::set_answer(
            [](QMessageBox& box) { qFatal("unexpected box: %s", qPrintable(box.text())); });
        QVERIFY(dismissed);
    }

    void a_reading_is_drawn_and_saved() {
        control<QPlainTextEdit>("quest")->setPlainText("Here?");
        QTest::mouseClick(window->findChildren<QRadioButton*>("op")[0], Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("search"), Qt::LeftButton);
        QString reading = control<QPlainTextEdit>("interp")->toPlainText();
        QVERIFY(!reading.isEmpty());
        QTest::mouseClick(control<QPushButton>("sv"), Qt::LeftButton);
        QFile saved("save.txt");
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(),
                 "Here?\r\n\r\n" + reading.replace("\n", "\r\n").toUtf8() + "\r\n");
    }

    // What a compositor's own maximize command does (a keyboard shortcut or
    // a double click, under some): restored, the window has its one normal
    // size; maximized again, the compositor's size.
    void restored_it_keeps_its_normal_size() {
        if (tiled) {
            // Nothing to restore: the tile's size stays.
            window->windowHandle()->setWindowStates(Qt::WindowNoState);
            QTest::qWait(200);
            QCOMPARE(frame_size(), maximized_size);
            return;
        }
        window->windowHandle()->setWindowStates(Qt::WindowNoState);
        QTRY_VERIFY(!maximized());
        QTRY_COMPARE(window->size(), window->minimumSizeHint());
        // Asked for another size, it keeps the normal one.
        window->resize(window->size() + QSize(100, 100));
        QTRY_COMPARE(window->size(), window->minimumSizeHint());
        window->windowHandle()->setWindowStates(Qt::WindowMaximized);
        QTRY_VERIFY(maximized());
        QTRY_COMPARE(frame_size(), maximized_size);
    }

    void closing_by_the_title_bar_ends_cleanly() {
        if (tiled) {
            // The compositor's bar has no close button; its close command
            // reaches the window as this does.
            window->windowHandle()->close();
            QTRY_VERIFY(!window->isVisible());
            window.reset();
            return;
        }
        QAbstractButton* close = only_close_button(*window);
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        QTRY_VERIFY(!window->isVisible());
        window.reset();
    }
};

QTEST_MAIN(WaylandWindowTest)
#include "wayland_window_test.moc"
