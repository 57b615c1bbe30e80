// The real main window as a client of a Wayland compositor, which alone
// places and sizes it. Run under scripts/wayland-session.sh; the compositor's
// size for a maximized window comes in VELDRIM_MAXIMIZED_SIZE as WxH.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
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

    template <typename T>
    T* control(const char* name) {
        return window->findChild<T*>(QLatin1String(name));
    }

    // The size the compositor gave the window, its title bar included.
    QSize frame_size() const { return window->frameGeometry().size(); }

    bool maximized() const { return window->windowHandle()->windowStates() & Qt::WindowMaximized; }

  private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName().startsWith("wayland"),
                 qPrintable(QGuiApplication::platformName()));
        const QStringList size = qEnvironmentVariable("VELDRIM_MAXIMIZED_SIZE").split('x');
        QCOMPARE(size.size(), 2);
        maximized_size = QSize(size[0].toInt(), size[1].toInt());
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
        QTRY_VERIFY(maximized());
        QTRY_COMPARE(frame_size(), maximized_size);
        // The controls keep their places in the larger client area.
        QCOMPARE(control<QWidget>("interp")->geometry(), QRect(280, 144, 345, 297));
        QCOMPARE(QGuiApplication::desktopFileName(), "org.veldrim.Veldrim");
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

    // What the title bar's maximize button does, which Qt draws whatever the
    // window's flags say: restored, the window has its one normal size;
    // maximized again, the compositor's size.
    void restored_it_keeps_its_normal_size() {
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

    void closing_ends_cleanly() {
        QVERIFY(window->close());
        QTRY_VERIFY(!window->isVisible());
        window.reset();
    }
};

QTEST_MAIN(WaylandWindowTest)
#include "wayland_window_test.moc"
