// The option buttons' boxes as a user and an assistive tool meet them: the
// whole box answers a click, and the box is what the tool is told.
#include <QAccessible>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "ui/qt/main_window.h"

using namespace veldrim;

class OptionButtonsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window;

    QRadioButton* option(const QString& caption) {
        for (QRadioButton* button : window->findChildren<QRadioButton*>("op")) {
            if (button->text() == caption) {
                return button;
            }
        }
        qFatal("no option %s", qPrintable(caption));
    }

    // Written out from the window's layout: each box's size in pixels.
    static void boxes() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::newRow("LOVE") << "LOVE" << QSize(57, 13);
        QTest::newRow("MONEY") << "MONEY" << QSize(65, 13);
        QTest::newRow("ACTION") << "ACTION" << QSize(65, 13);
        QTest::newRow("HOPE") << "HOPE" << QSize(65, 13);
        QTest::newRow("TRUTH") << "TRUTH" << QSize(73, 13);
        QTest::newRow("OUTCOME") << "OUTCOME" << QSize(81, 13);
    }

  private slots:
    void init() {
        window = std::make_unique<MainWindow>();
        window->open();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() { window.reset(); }

    void an_assistive_tool_reads_the_whole_box_data() { boxes(); }
    void an_assistive_tool_reads_the_whole_box() {
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QRadioButton* button = option(caption);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(accessible->rect(), QRect(button->mapToGlobal(QPoint(0, 0)), size));
    }

    // Past the end of the caption, at the box's right edge.
    void a_click_anywhere_in_the_box_marks_it_data() { boxes(); }
    void a_click_anywhere_in_the_box_marks_it() {
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QRadioButton* button = option(caption);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(size.width() - 2, size.height() / 2));
        QVERIFY(button->isChecked());
    }
};

QTEST_MAIN(OptionButtonsTest)
#include "option_buttons_test.moc"
