// The real main window as a client of a Wayland compositor, which alone
// places and sizes it. Run under scripts/wayland-session.sh; the compositor's
// size for a maximized window, or for its tile where it tiles the window
// (VELDRIM_TILED set), comes in VELDRIM_MAXIMIZED_SIZE as WxH. Where a rule
// of the user's floats the window instead (VELDRIM_FLOATING set), it has its
// normal size. Under sway (SWAYSOCK set) its tree tells how it frames them,
// and swaymsg gives the window a user's commands.
// Where the compositor has no keyboard (VELDRIM_NO_KEYBOARD set), no window
// is ever active and no key reaches one.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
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
    bool floating = false;
    bool keyboard = true;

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

    // How sway frames the window captioned `name`: "normal" (its title bar
    // and border), "none" (nothing: the window draws its own), and so on; and
    // whether it floats. Empty until sway lists the window.
    struct SwayFrame {
        QString border;
        bool floating = false;
    };
    static SwayFrame sway_frame(const QString& name) {
        QProcess swaymsg;
        swaymsg.start(QStringLiteral("swaymsg"), {"-r", "-t", "get_tree"});
        if (!swaymsg.waitForFinished() || swaymsg.exitCode() != 0) {
            qWarning("swaymsg failed: %s", swaymsg.readAllStandardError().constData());
            return {};
        }
        SwayFrame found;
        const auto search = [&](const auto& self, const QJsonObject& node, bool floats) -> void {
            if (node["name"].toString() == name) {
                found = {node["border"].toString(), floats};
            }
            for (const QJsonValue child : node["nodes"].toArray()) {
                self(self, child.toObject(), floats);
            }
            for (const QJsonValue child : node["floating_nodes"].toArray()) {
                self(self, child.toObject(), true);
            }
        };
        search(search, QJsonDocument::fromJson(swaymsg.readAllStandardOutput()).object(), false);
        return found;
    }
    static bool under_sway() { return qEnvironmentVariableIsSet("SWAYSOCK"); }

    // Runs a sway command on the program's window, as its user would.
    static bool sway_command(const QString& command) {
        QProcess swaymsg;
        swaymsg.start(QStringLiteral("swaymsg"),
                      {QStringLiteral("[app_id=\"%1\"] %2")
                           .arg(QGuiApplication::desktopFileName(), command)});
        if (!swaymsg.waitForFinished() || swaymsg.exitCode() != 0) {
            qWarning("swaymsg %s failed: %s", qPrintable(command),
                     swaymsg.readAllStandardOutput().constData());
            return false;
        }
        return true;
    }

    // The system menu of the title bar `window` draws, once it shows.
    static QMenu* shown_system_menu(QWidget& window) {
        auto* menu = window.findChild<QMenu*>(QStringLiteral("system menu"));
        if (!menu || !QTest::qWaitFor([menu] { return menu->isVisible(); })) {
            qWarning("%s's system menu did not show", qPrintable(window.windowTitle()));
            return nullptr;
        }
        return menu;
    }

    // The captions of the commands a menu shows, the disabled ones marked.
    static QStringList commands(const QMenu& menu) {
        QStringList captions;
        for (const QAction* action : menu.actions()) {
            if (action->isVisible() && !action->isSeparator()) {
                captions << action->text() + (action->isEnabled() ? "" : " (disabled)");
            }
        }
        return captions;
    }

    static void choose(QMenu& menu, const QString& caption) {
        const auto actions = menu.actions();
        const auto found = std::ranges::find_if(
            actions, [&caption](const QAction* action) { return action->text() == caption; });
        QVERIFY(found != actions.end());
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(*found).center());
        QTRY_VERIFY(!menu.isVisible());
    }

    static bool move_cursor_shows() {
        return QGuiApplication::overrideCursor() &&
               QGuiApplication::overrideCursor()->shape() == Qt::SizeAllCursor;
    }

  private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName().startsWith("wayland"),
                 qPrintable(QGuiApplication::platformName()));
        tiled = qEnvironmentVariableIsSet("VELDRIM_TILED");
        floating = qEnvironmentVariableIsSet("VELDRIM_FLOATING");
        keyboard = !qEnvironmentVariableIsSet("VELDRIM_NO_KEYBOARD");
        if (!floating) {
            const QStringList size = qEnvironmentVariable("VELDRIM_MAXIMIZED_SIZE").split('x');
            QCOMPARE(size.size(), 2);
            maximized_size = QSize(size[0].toInt(), size[1].toInt());
        }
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
        if (floating) {
            // Its normal size, its own title bar within it: no band is left
            // where a bar was taken away.
            QTRY_COMPARE(window->size(), window->minimumSizeHint());
            QVERIFY(!maximized());
        } else {
            QTRY_VERIFY(maximized() != tiled);
            QTRY_COMPARE(frame_size(), maximized_size);
        }
        // The controls keep their places in the larger client area.
        QCOMPARE(control<QWidget>("interp")->geometry(), QRect(280, 144, 345, 297));
        QCOMPARE(QGuiApplication::desktopFileName(), "org.veldrim.veldrim");
    }

    // One title bar: the compositor's where it tiles the window (its bar
    // offers no buttons), else the window's own, and never Qt's.
    void title_bar_offers_only_close() {
        if (under_sway()) {
            QTRY_COMPARE(sway_frame(window->windowTitle()).border, tiled ? "normal" : "none");
            QCOMPARE(sway_frame(window->windowTitle()).floating, floating);
        }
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
    // close button dismisses it, as does its system menu's Close, which
    // Alt+Space opens (a click on its icon, where no key reaches it). Where the compositor draws
    // the main window's title bar, it draws the box's too, with its border.
    void message_box_offers_only_close_data() {
        QTest::addColumn<bool>("by_menu");
        QTest::newRow("close button") << false;
        QTest::newRow("system menu") << true;
    }
    void message_box_offers_only_close() {
        QFETCH(bool, by_menu);
        bool dismissed = false;
        MessageBox::set_answer([&dismissed, by_menu, this](QMessageBox& box) {
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            if (tiled) {
                QVERIFY(!box.findChild<QWidget*>("title bar"));
                QCOMPARE(box.contentsMargins(), QMargins());
                QVERIFY(!(box.windowHandle()->flags() & Qt::FramelessWindowHint));
                QCOMPARE(box.windowHandle()->frameMargins(), QMargins());  // nor Qt's
                if (under_sway()) {
                    QTRY_COMPARE(sway_frame(box.windowTitle()).border, "normal");
                }
                QTest::keyClick(&box, Qt::Key_Return);
                QTRY_VERIFY(!box.isVisible());
                dismissed = true;
                return;
            }
            QAbstractButton* close = only_close_button(box);
            QVERIFY(close);
            if (by_menu) {
                // Alt+Space, where a key reaches the box, opens its menu:
                // the main window's, which the box blocks, takes no part.
                auto* bar = box.findChild<QWidget*>("title bar");
                if (keyboard) {
                    QTRY_COMPARE(QApplication::activeWindow(), &box);
                    QTest::keyClick(bar, Qt::Key_Space, Qt::AltModifier);
                } else {
                    QTest::mouseClick(bar, Qt::LeftButton, {},
                                      QPoint(bar->height() / 2, bar->height() / 2));
                }
                QMenu* menu = shown_system_menu(box);
                QVERIFY(menu);
                QCOMPARE(commands(*menu), QStringList({"&Move", "&Close"}));
                choose(*menu, "&Close");
            } else {
                QTest::mouseClick(close, Qt::LeftButton);
            }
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
        if (tiled || floating) {
            // Nothing to restore: the tile's size, or the normal one, stays.
            const QSize size = frame_size();
            window->windowHandle()->setWindowStates(Qt::WindowNoState);
            QTest::qWait(200);
            QCOMPARE(frame_size(), size);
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

    // The window's own title bar has the system menu, with the commands that
    // apply to a window of fixed size: opened by a right click on the bar, a
    // click on its icon or by Alt+Space, it restores the maximized window,
    // and its Move hands the next press in the window to the compositor's
    // move, or gives up on Escape.
    void system_menu_offers_what_applies() {
        if (tiled) {
            QSKIP("the compositor draws the title bar");
        }
        auto* bar = window->findChild<QWidget*>("title bar");
        QTest::mouseClick(bar, Qt::RightButton, {}, bar->rect().center());
        QMenu* menu = shown_system_menu(*window);
        QVERIFY(menu);
        if (!floating) {
            QCOMPARE(commands(*menu), QStringList({"&Restore", "&Move (disabled)", "&Close"}));
            choose(*menu, "&Restore");
            QTRY_VERIFY(!maximized());
            QTRY_COMPARE(window->size(), window->minimumSizeHint());
        } else {
            QCOMPARE(commands(*menu), QStringList({"&Move", "&Close"}));
            menu->hide();
        }
        for (const bool given_up : {true, false}) {
            if (given_up && keyboard) {
                // Active as shortcuts see it, once the compositor is done
                // with the menu.
                QTRY_COMPARE(QApplication::activeWindow(), window.get());
                // In the question box, which takes nothing of it.
                auto* quest = control<QPlainTextEdit>("quest");
                const QString question = quest->toPlainText();
                QTest::keyClick(quest, Qt::Key_Space, Qt::AltModifier);
                QCOMPARE(quest->toPlainText(), question);
            } else {
                QTest::mouseClick(bar, Qt::LeftButton, {},
                                  QPoint(bar->height() / 2, bar->height() / 2));
            }
            QVERIFY((menu = shown_system_menu(*window)));
            QCOMPARE(commands(*menu), QStringList({"&Move", "&Close"}));
            choose(*menu, "&Move");
            QVERIFY(move_cursor_shows());
            if (given_up) {
                QTest::keyClick(bar, Qt::Key_Escape);
            } else {
                // The press, over a text box, is the move's alone. What the
                // compositor makes of it is its own affair: this one is not
                // of a real button it saw.
                auto* reading = control<QPlainTextEdit>("interp");
                reading->setPlainText("Kept");
                reading->moveCursor(QTextCursor::End);
                QTest::mouseClick(reading->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
                QCOMPARE(reading->textCursor().position(), 4);
            }
            QVERIFY(!move_cursor_shows());
        }
    }

    // A user's sway command on the window: resized where it floats, it takes
    // the size; floated where it was tiled, it has its normal size. Either
    // way it has its own title bar, with the controls in their places.
    void a_sway_command_leaves_it_its_title_bar_data() {
        QTest::addColumn<bool>("tiled_before");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QSize>("size");  // empty: its normal size
        QTest::newRow("floating, resized") << false << "resize set 900 700" << QSize(900, 700);
        QTest::newRow("tiled, floated") << true << "floating enable" << QSize();
    }
    void a_sway_command_leaves_it_its_title_bar() {
        QFETCH(bool, tiled_before);
        QFETCH(QString, command);
        QFETCH(QSize, size);
        if (!under_sway() || tiled_before != tiled) {
            QSKIP(under_sway() ? "for the other sway session" : "a command of sway's");
        }
        // As a user comes to it: after the compositor has arranged it (the
        // timer that ends the arrangement may fire late).
        QTest::qWait(2 * kCompositorArrangeTime.count());
        QVERIFY(sway_command(command));
        tiled = false;  // from here on, the window floats
        floating = true;
        QTRY_VERIFY(sway_frame(window->windowTitle()).floating);
        QTRY_COMPARE(window->size(), size.isEmpty() ? window->minimumSizeHint() : size);
        QTRY_VERIFY(only_close_button(*window));
        QCOMPARE(control<QWidget>("interp")->geometry(), QRect(280, 144, 345, 297));
        // Its boxes draw their own title bar again.
        bool boxed = false;
        MessageBox::set_answer([&boxed](QMessageBox& box) {
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            QAbstractButton* close = only_close_button(box);
            QVERIFY(close);
            QTest::mouseClick(close, Qt::LeftButton);
            QTRY_VERIFY(!box.isVisible());
            boxed = true;
        });
        window->handlers().wh_Click();
        MessageBox::set_answer(
            [](QMessageBox& box) { qFatal("unexpected box: %s", qPrintable(box.text())); });
        QVERIFY(boxed);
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
