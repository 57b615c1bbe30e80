// Drives the real main window the way a user would.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <limits>
#include <memory>

#include "engine/reading_composer.h"
#include "engine/reference_table.h"
#include "ui/control_layout.h"
#include "ui/qt/captioned_frame.h"
#include "ui/qt/main_window.h"
#include "ui/qt/message_box.h"
#include "ui/qt/text_conversion.h"
#include "ui/texts.h"

using namespace veldrim;

namespace {

// Converts the position and the size one by one, so the right and bottom edges follow from
// converted values and are not converted themselves.
QRect pixel_rect(const layout::Rect& r) {
    return {layout::pixels(r.left), layout::pixels(r.top), layout::pixels(r.width),
            layout::pixels(r.height)};
}

// What a message box showed, captured instead of running it.
struct ShownBox {
    // The answer set in init() fills these fields by position, so a field added or moved here has
    // to be added or moved there too.
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format;
    Qt::WindowModality modality;
    Qt::WindowFlags flags;
    // Whether the OK button carried an icon when the box was captured. It tells something only
    // under a style that asks for such icons, which is why the menu test installs IconButtonsStyle
    // first.
    bool ok_has_icon;
};

// The Box a box's name stands for.
int box_index(const QString& name) {
    // Goes through the four boxes and compares the name the layout gives each with the one asked
    // for. The result is an int, so callers cast it back to layout::Box.
    for (layout::Box box :
         {layout::Box::quest, layout::Box::selected, layout::Box::sav, layout::Box::interp}) {
        if (qt_text(layout::box_name(box)) == name) {
            return int(box);
        }
    }
    // qFatal() ends the process and does not return, so callers need no value for "not found". A
    // misspelt name in a test row stops the whole run here.
    qFatal("no box %s", qPrintable(name));
}

// A style that puts icons on dialog buttons, as desktop themes do; the
// offscreen platform's does not.
class IconButtonsStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // Answers 1 for this one hint and hands the others to the base style, so nothing else
        // about the look changes while the style is installed.
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 1
                   : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Runs `seen` for each event of `type` that reaches `watched`.
class EventLog : public QObject {
  public:
    EventLog(QObject* watched, QEvent::Type type, std::function<void()> seen)
        : type_(type), seen_(std::move(seen)) {
        // The filter works as long as this object lives; Qt drops it when the log is destroyed. A
        // log declared as a local therefore has to stand in the scope in which the events arrive.
        watched->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) {
            seen_();
        }
        // False lets the event go on to the watched object. Returning true would swallow it, and
        // the watched widget would miss, say, its own show event.
        return false;
    }

  private:
    QEvent::Type type_;
    std::function<void()> seen_;
};

// A file that cannot be opened reads as the text "<missing>", which keeps it apart from an empty
// file, whose result is an empty array. Relative names are looked up in the temporary directory
// made by init().
QByteArray file_bytes(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for each row of a
// test that has a matching _data function. So each run gets a new window, an empty working
// directory and an empty list of shown boxes, and no test may count on what another left behind.
// The tests act through mouse and key events where a user would, and look at the widgets, the
// captured boxes and the saved file.
class MainWindowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QTemporaryDir> work_dir;
    // The boxes captured since init(), oldest first. A test that goes on after an expected box
    // clears the list, so that a later check for emptiness speaks of the later steps alone.
    QList<ShownBox> shown;

    // Looks a control up by object name and type together, so a control of the right name but
    // another class is reported as missing too. The window owns the result, which is valid until
    // cleanup(). Asking for QWidget accepts a control of whatever kind.
    template <typename T>
    T* control(const char* name) {
        T* widget = window->findChild<T*>(QLatin1String(name));
        if (!widget) {
            qFatal("no control %s", name);
        }
        return widget;
    }

    // The option buttons share the object name "op", so the name cannot tell them apart; the
    // "Index" property does. A button without that property would read as 0, which is no index the
    // tests ask for.
    QRadioButton* option(int index) {
        for (QRadioButton* button : window->findChildren<QRadioButton*>(QStringLiteral("op"))) {
            if (button->property("Index").toInt() == index) {
                return button;
            }
        }
        qFatal("no option %d", index);
    }

    QString focus_name() const {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) {
            return QStringLiteral("<none>");
        }
        auto* button = qobject_cast<QRadioButton*>(focus);
        return button ? button->text() : focus->objectName();
    }

    // toPlainText() separates lines by LF, while composed readings and saved records use CRLF.
    // Converting here lets the box be compared with both.
    QString interp_crlf() {
        return control<QPlainTextEdit>("interp")->toPlainText().replace("\n", "\r\n");
    }

    // The reading on display must be exactly what the composer made for the
    // reference named in `selected` and the given category.
    void verify_shown_reading(std::optional<std::string_view> category) {
        const QString name = control<QLineEdit>("selected")->text();
        // Reference numbers run from 1 to kReferenceCount, both included. The random choice is not
        // known to the test, so the shown name is searched for to learn which reading to expect.
        for (int number = 1; number <= kReferenceCount; ++number) {
            if (qt_text(reference(number).name) == name) {
                // A failing comparison returns from this helper alone: the test is marked as
                // failed, but its next statements still run.
                QCOMPARE(interp_crlf(),
                         QString::fromStdString(compose_reading(number, category).interpretation));
                return;
            }
        }
        QFAIL(qPrintable("no reference named " + name));
    }

  private slots:
    void init() {
        // The directory has to be current before anything is saved, because the tests give bare
        // names such as "save.txt" and look for the files under the same names.
        work_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(work_dir->path()));
        shown.clear();
        // Set before the window exists, so that a box opened at whatever moment is recorded
        // instead of waiting for a user who is not there. The lambda holds `this`, and cleanup()
        // takes it out again.
        MessageBox::set_answer([this](QMessageBox& box) {
            shown.append({box.windowTitle(), box.text(), box.icon(), box.standardButtons(),
                          box.textFormat(), box.windowModality(), box.windowFlags(),
                          !box.button(QMessageBox::Ok)->icon().isNull()});
        });
        window = std::make_unique<MainWindow>();
        window->open();
        // Focus and key tests need an active window: QApplication::focusWidget() is null while no
        // window of the program has the focus.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void cleanup() {
        // The window goes first, while the answer it may call and the directory it saves to are
        // still in place. Then the current directory is moved away before work_dir removes its
        // folder, since some systems refuse to delete a directory in use.
        window.reset();
        MessageBox::set_answer(nullptr);
        QDir::setCurrent(QDir::tempPath());
        work_dir.reset();
    }

    void controls_stand_where_the_table_puts_them() {
        auto* client = window->findChild<QWidget*>("client");
        // The client area begins right under the menu bar. QRect::bottom() is top + height - 1,
        // hence the + 1: a bar of 20 rows at the top has its bottom at 19 and the client area at
        // 20.
        QCOMPARE(client->mapTo(window.get(), QPoint()),
                 QPoint(0, window->menuBar()->geometry().bottom() + 1));
        for (const layout::Control& c : layout::kControls) {
            // data() is read as a C string here, so the names in the table have to end in a zero,
            // as views of whole string literals do.
            QWidget* widget = control<QWidget>(c.name.data());
            QCOMPARE(widget->parentWidget(), client);
            QCOMPARE(widget->geometry(), pixel_rect(c.place));
            QCOMPARE(widget->font().bold(), c.font == layout::Font::Bold);
            if (c.font == layout::Font::Bold) {
                QCOMPARE(widget->font().pointSizeF(), 13.5);
                // QFontInfo reports the family really in use, not the one asked for, so this also
                // catches a silent fall back to some third font. Either name passes, depending on
                // what is installed.
                QVERIFY(QFontInfo(widget->font()).family() == "MS Sans Serif" ||
                        QFontInfo(widget->font()).family() == "Liberation Sans");
            } else {
                QCOMPARE(widget->font(), QApplication::font());
            }
            // isVisible() is true only if the parents are shown as well, so this check covers the
            // client area and the window too.
            QVERIFY(widget->isVisible() && widget->isEnabled());
        }
        for (const layout::Option& o : layout::kOptions) {
            QRadioButton* button = option(o.index);
            // The options are children of the frame, so their places count from its corner. Were
            // one moved to the client area, the same numbers would put it elsewhere.
            QCOMPARE(button->parentWidget(), control<QWidget>("which"));
            QCOMPARE(button->text(), qt_text(o.caption));
            QCOMPARE(button->geometry(), pixel_rect(o.place));
            QCOMPARE(button->font(), QApplication::font());
        }
        // Both bottom edges end 441 px below the client area's top.
        QCOMPARE(control<QWidget>("interp")->geometry().bottom() + 1, 441);
        // Here too the + 1 turns the last row into the edge below it: interp begins at 144 and is
        // 297 high, so its last row is 440 and its edge 441.
        QCOMPARE(control<QWidget>("selected")->geometry().bottom() + 1, 441);
    }

    // A few places in pixels written out here, apart from the tables the
    // window is built from; the options' places run from the frame's corner.
    void controls_stand_at_places_written_out_by_hand_data() {
        // The values of a row have to follow in the order of these columns, with the same types,
        // or Qt Test stops at the row.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");  // an option's Index, 0 for any other control
        QTest::addColumn<QRect>("place");
        QTest::newRow("quest") << "quest" << 0 << QRect(8, 64, 193, 65);
        QTest::newRow("sav") << "sav" << 0 << QRect(520, 0, 113, 33);
        QTest::newRow("sv") << "sv" << 0 << QRect(208, 48, 81, 81);
        QTest::newRow("interp") << "interp" << 0 << QRect(280, 144, 345, 297);
        QTest::newRow("search") << "search" << 0 << QRect(40, 296, 129, 41);
        QTest::newRow("Label5") << "Label5" << 0 << QRect(296, 48, 329, 73);
        QTest::newRow("which") << "which" << 0 << QRect(8, 136, 241, 57);
        // For options the name column is no help, as they are all called "op"; the index picks the
        // button. The row's own label is what a failure prints.
        QTest::newRow("TRUTH") << "op" << 5 << QRect(152, 16, 73, 13);
        QTest::newRow("MONEY") << "op" << 2 << QRect(8, 32, 65, 13);
    }

    void controls_stand_at_places_written_out_by_hand() {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QRect, place);
        // Index 0 means "look it up by name", which works because the option indices begin at 1.
        QWidget* widget = index ? option(index) : control<QWidget>(qPrintable(name));
        QCOMPARE(widget->geometry(), place);
    }

    void controls_have_their_kinds_and_captions() {
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
            auto* label = control<QLabel>(name);
            // Word wrap and top left alignment belong together: a caption longer than its line
            // grows downwards from the top of its area, which is what no_caption_is_clipped()
            // measures.
            QVERIFY(label->wordWrap());
            QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
            QCOMPARE(label->frameShape(), QFrame::NoFrame);
        }
        QCOMPARE(control<QLabel>("Label5")->text(),
                 "GENERAL MEANING, EDIT THIS TEXT TO SUIT YOUR NEEDS BEFORE SAVING...");
        QCOMPARE(control<QGroupBox>("which")->title(), "CATAGORY OF YOUR QUESTION?");
        for (const char* name : {"search", "sv"}) {
            auto* button = control<QPushButton>(name);
            // In a dialog, a default or auto-default button would answer an Enter pressed
            // elsewhere. With both flags off, a button is pressed by Enter only through the
            // handling tested below, while it has the focus.
            QVERIFY(!button->isDefault() && !button->autoDefault());
        }
        QCOMPARE(control<QPushButton>("sv")->text(), "SAVE TEXT FILE");
        for (const char* name : {"quest", "interp"}) {
            QVERIFY(!control<QPlainTextEdit>(name)->isReadOnly());
        }
        // No length limit of their own: Qt's default would stop at 32,767.
        for (const char* name : {"selected", "sav"}) {
            QVERIFY(!control<QLineEdit>(name)->isReadOnly());
            QCOMPARE(control<QLineEdit>(name)->maxLength(), std::numeric_limits<int>::max());
        }
    }

    void no_caption_is_clipped() {
        for (const layout::Control& c : layout::kControls) {
            auto* label = qobject_cast<QLabel*>(control<QWidget>(c.name.data()));
            if (!label) {
                continue;
            }
            // Lays the caption out anew in the width the label has. If the text needs more lines
            // than fit, boundingRect() returns a rectangle taller than the area, and contains()
            // then fails. Controls other than labels are skipped, since they draw their texts in
            // their own ways.
            const QRect area = label->contentsRect();
            const QRect needed =
                QFontMetrics(label->font())
                    .boundingRect(area, Qt::TextWordWrap | Qt::AlignLeft, label->text());
            QVERIFY2(area.contains(needed), c.name.data());
        }
        // SAVE TEXT FILE stands on several centred lines inside its square.
        auto* sv = control<QPushButton>("sv");
        const QFontMetrics metrics(sv->font());
        // First makes sure that the caption is too wide for one line; otherwise the checks on
        // wrapping below would prove nothing.
        QVERIFY(metrics.horizontalAdvance(sv->text()) > sv->width());
        const QRect wrapped = metrics.boundingRect(sv->rect().adjusted(4, 4, -4, -4),
                                                   Qt::AlignCenter | Qt::TextWordWrap, sv->text());
        // Four pixels on each side are kept free for the button's border. With the button 81
        // pixels square, the wrapped text has to fit into 73 by 73.
        QVERIFY(sv->rect().adjusted(4, 4, -4, -4).contains(wrapped));
        // Three lines or more: the height of the wrapped text is a multiple of the line height, so
        // a caption that broke only once would fall short.
        QVERIFY(wrapped.height() >= 3 * metrics.height());
        // The option captions are upper case: their glyphs stand wholly inside.
        for (QRadioButton* button : window->findChildren<QRadioButton*>("op")) {
            QStyleOptionButton style_option;
            style_option.initFrom(button);
            // Asks the style for the part of the button left for the caption beside the round
            // mark. The width of the button itself would be too generous, as the mark takes some
            // of it.
            const QRect area = button->style()->subElementRect(QStyle::SE_RadioButtonContents,
                                                               &style_option, button);
            const QFontMetrics metrics(button->font());
            // The tight rectangle covers the drawn glyphs and not the full line height. The
            // options are just 13 pixels high, so the usual line height, with its room for
            // descenders, could exceed them without a letter being cut.
            const QRect ink = metrics.tightBoundingRect(button->text());
            QVERIFY2(ink.right() < area.width() && ink.height() <= button->height(),
                     qPrintable(button->text()));
        }
    }

    void menu_bar_holds_two_commands() {
        const QList<QAction*> actions = window->menuBar()->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[0]->objectName(), "wh");
        QCOMPARE(actions[0]->text(), "&WHAT IS THIS?");
        QCOMPARE(actions[1]->objectName(), "reg");
        QCOMPARE(actions[1]->text(), "&Register");
        for (QAction* action : actions) {
            // Both entries are plain commands on the bar itself: no list drops down, nothing is
            // ticked, and no shortcut is set beyond the access key that the ampersand in the text
            // marks.
            QVERIFY(!action->menu() && !action->isCheckable() && action->shortcut().isEmpty());
        }
        // A native menu bar would be taken out of the window by the platform, and the client
        // area's place, measured from the bar's geometry, would no longer hold.
        QVERIFY(!window->menuBar()->isNativeMenuBar());
    }

    void opens_filling_the_screen_and_fixed() {
        QCOMPARE(window->objectName(), "veldrim");
        QCOMPARE(window->windowTitle(), "Tamsett's VELDRIM");
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        // Equal minimum and maximum sizes are what keeps the window from being resized, even
        // though it is in the maximized state.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // At fractional scales Qt rounds logical pixels, by one at most.
        const QRect frame = window->frameGeometry();
        const QRect area = window->screen()->availableGeometry();
        // The four edges are compared one by one rather than as rectangles, so that each may be
        // off by one pixel. Comparing sizes instead would let two such errors add up.
        for (auto [a, b] : {std::pair{frame.left(), area.left()},
                            {frame.top(), area.top()},
                            {frame.right(), area.right()},
                            {frame.bottom(), area.bottom()}}) {
            QVERIFY2(std::abs(a - b) <= 1, "the frame fills the work area");
        }
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    }

    void start_state() {
        QCOMPARE(focus_name(), "quest");
        // Types into whatever has the focus, not into a control looked up by name. Together with
        // the next check this shows that a user can start typing the question without a click.
        QTest::keyClicks(QApplication::focusWidget(), "Will it rain?");
        QCOMPARE(control<QPlainTextEdit>("quest")->toPlainText(), "Will it rain?");
        QCOMPARE(control<QLineEdit>("sav")->text(), "save.txt");
        QVERIFY(control<QLineEdit>("selected")->text().isEmpty());
        QVERIFY(control<QPlainTextEdit>("interp")->toPlainText().isEmpty());
        for (QRadioButton* button : window->findChildren<QRadioButton*>("op")) {
            QVERIFY(!button->isChecked());
        }
        // No marked option means an empty optional, not some first category; searching in this
        // state gives a reading without a category part.
        QVERIFY(!window->handlers().current_category());
    }

    // Sends the key the given number of times and returns where the focus stood after each press.
    // Though it is declared among the slots, Qt Test does not run it as a test, because it takes
    // parameters and returns a value.
    QStringList tab_walk(int steps, Qt::Key key = Qt::Key_Tab) {
        QStringList seen;
        for (int i = 0; i < steps; ++i) {
            // The focused widget is asked for anew in each round, so a press goes to the control
            // that the one before it reached.
            QTest::keyClick(QApplication::focusWidget(), key);
            seen << focus_name();
        }
        return seen;
    }

    // The option group is one stop: Tab enters it at the marked button, or at
    // the first in tab order while none is marked.
    void tab_walks_the_controls_in_order() {
        // The walk starts at quest, where the focus is when the window opens. Seven steps bring it
        // back there, which shows that the order is closed and that no other widget takes part in
        // it.
        QCOMPARE(tab_walk(7),
                 QStringList({"search", "selected", "sav", "interp", "sv", "LOVE", "quest"}));
        // From quest, Backtab goes round the other way: first into the option group, then to the
        // control in front of it.
        QCOMPARE(tab_walk(2, Qt::Key_Backtab), QStringList({"LOVE", "sv"}));
        QTest::mouseClick(option(6), Qt::LeftButton);
        // The walk has to begin at sv, wherever the click left the focus. The first Tab then
        // enters the group at the button just marked, OUTCOME, and not at LOVE.
        control<QWidget>("sv")->setFocus();
        QCOMPARE(tab_walk(2), QStringList({"OUTCOME", "quest"}));
        // Tab left the multi-line boxes instead of typing into them.
        QVERIFY(control<QPlainTextEdit>("quest")->toPlainText().isEmpty());
        QVERIFY(control<QPlainTextEdit>("interp")->toPlainText().isEmpty());
    }

    void enter_starts_a_new_line_in_multi_line_boxes() {
        for (const char* name : {"quest", "interp"}) {
            auto* box = control<QPlainTextEdit>(name);
            box->setFocus();
            QTest::keyClicks(box, "one");
            // The two Enter keys have different codes: Key_Return on the main keys, Key_Enter on
            // the keypad. Both are tried, as a box could handle one and miss the other.
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClicks(box, "two");
            QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
            QTest::keyClicks(box, "three");
            QCOMPARE(box->toPlainText(), "one\ntwo\nthree");
        }
        // Neither button was pressed on the way: no file was written and no reference was chosen.
        QCOMPARE(file_bytes("save.txt"), "<missing>");
        QVERIFY(control<QLineEdit>("selected")->text().isEmpty());
    }

    // Enter, on the main keys or the keypad, presses the button that has the
    // focus, as Space does; with a modifier held it presses nothing.
    void enter_presses_the_focused_button_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("pressed");
        for (const char* button : {"search", "sv"}) {
            QTest::addRow("%s Enter", button)
                << QString(button) << int(Qt::Key_Return) << 0 << true;
            // The keypad's Enter carries KeypadModifier without a modifier key being held. It has
            // to count as plain Enter, so a test for "no modifiers at all" in the key handling
            // would fail this row.
            QTest::addRow("%s keypad Enter", button)
                << QString(button) << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
            QTest::addRow("%s Ctrl+Enter", button)
                << QString(button) << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
        }
    }

    void enter_presses_the_focused_button() {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, pressed);
        auto* widget = control<QPushButton>(button.toLatin1());
        widget->setFocus();
        // The spy counts the clicked signal itself, while the checks below look at what the click
        // did. A press that emits the signal without effect, or the reverse, is noticed.
        QSignalSpy clicks(widget, &QPushButton::clicked);
        QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicks.count(), pressed ? 1 : 0);
        if (button == "search") {
            // A reference stands in the box exactly if the search ran, because the box is empty
            // when the window opens.
            QCOMPARE(control<QLineEdit>("selected")->text().isEmpty(), !pressed);
        } else {
            // With both boxes empty a record is six bytes: no question, two line breaks after it,
            // no reading, and one closing line break. A save that did not happen leaves no file.
            QCOMPARE(file_bytes("save.txt"), pressed ? QByteArray("\r\n\r\n\r\n") : "<missing>");
        }
        // The button keeps the focus after the press, so a keyboard user can press it again or tab
        // on from there.
        QCOMPARE(focus_name(), button);
    }

    // A held Enter sends its press again and again; the button is pressed
    // once, so a held key saves one record.
    void holding_enter_presses_the_button_once() {
        auto* sv = control<QPushButton>("sv");
        sv->setFocus();
        QSignalSpy clicks(sv, &QPushButton::clicked);
        // Only the first press is a real one; the other three are marked as auto-repeats, as a
        // held key sends them. The events are built by hand because keyClick() makes no repeats
        // and adds a release to each press.
        for (const bool repeat : {false, true, true, true}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", repeat);
            QApplication::sendEvent(sv, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
        // The release is sent too, so a button that acted on both press and release would be
        // counted twice.
        QApplication::sendEvent(sv, &release);
        QCOMPARE(clicks.count(), 1);
        // One record of six bytes; had each of the four presses saved, there would be 24.
        QCOMPARE(file_bytes("save.txt"), QByteArray("\r\n\r\n\r\n"));
    }

    void multi_line_boxes_never_show_scroll_bars() {
        // 21 characters 400 times make one paragraph of 8400, without a line break. It overflows
        // the box in width if it is not wrapped, and in height if it is, so either scroll bar
        // would have cause to appear.
        const QString long_text = QString("a long line of words ").repeated(400);
        for (const char* name : {"quest", "interp"}) {
            auto* box = control<QPlainTextEdit>(name);
            box->setPlainText(long_text);
            box->moveCursor(QTextCursor::End);
            // Lets pending layout and scroll events run first; scroll bars that appear late would
            // otherwise be missed.
            QCoreApplication::processEvents();
            QVERIFY(!box->verticalScrollBar()->isVisible());
            QVERIFY(!box->horizontalScrollBar()->isVisible());
            QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            QVERIFY(box->tabChangesFocus());
            // The box scrolled with the caret.
            QVERIFY(box->verticalScrollBar()->value() > 0);
        }
    }

    void option_buttons_set_the_category() {
        for (const layout::Option& o : layout::kOptions) {
            QTest::mouseClick(option(o.index), Qt::LeftButton);
            QVERIFY(option(o.index)->isChecked());
            // Index 1 belongs to kCategories[0], and so on. The index is not the place in tab
            // order: OUTCOME has index 6 and comes before TRUTH, which has 5.
            QCOMPARE(window->handlers().current_category(), kCategories[o.index - 1]);
        }
    }

    // Clicking the marked option again emits nothing: the category and the
    // reading on display, edits included, stay as they are.
    void choosing_the_same_category_again_changes_nothing() {
        QTest::mouseClick(option(6), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("search"), Qt::LeftButton);
        // The added line makes the displayed text differ from what the composer would produce, so
        // a reading quietly composed again would show up as a change.
        control<QPlainTextEdit>("interp")->appendPlainText("my note");
        const QString name = control<QLineEdit>("selected")->text();
        const QString reading = interp_crlf();
        // Created after the first click, so the signal that marked the option is not counted. What
        // follows repeats the choice by mouse and by keyboard.
        QSignalSpy toggled(option(6), &QRadioButton::toggled);
        QTest::mouseClick(option(6), Qt::LeftButton);
        QTest::keyClick(option(6), Qt::Key_Space);
        QCOMPARE(toggled.count(), 0);
        QVERIFY(option(6)->isChecked());
        QCOMPARE(window->handlers().current_category(), "OUTCOME");
        QCOMPARE(control<QLineEdit>("selected")->text(), name);
        QCOMPARE(interp_crlf(), reading);
    }

    void arrow_keys_mark_the_next_option_in_tab_order() {
        option(1)->setFocus();
        // Focus alone marks nothing, so Space marks LOVE and gives the arrow keys a known start.
        QTest::keyClick(option(1), Qt::Key_Space);
        QCOMPARE(window->handlers().current_category(), "LOVE");
        // Down and Right go forward, Up and Left back. The list also passes the end in both
        // directions: Down leads from TRUTH to LOVE, and Up from there to TRUTH again.
        const struct {
            Qt::Key key;
            const char* marked;
        } steps[] = {{Qt::Key_Down, "MONEY"},   {Qt::Key_Right, "ACTION"}, {Qt::Key_Down, "HOPE"},
                     {Qt::Key_Down, "OUTCOME"}, {Qt::Key_Down, "TRUTH"},   {Qt::Key_Down, "LOVE"},
                     {Qt::Key_Up, "TRUTH"},     {Qt::Key_Left, "OUTCOME"}};
        for (const auto& step : steps) {
            // The arrow keys move the focus along with the mark, so each key has to go to the
            // button that the last one reached.
            QTest::keyClick(QApplication::focusWidget(), step.key);
            QCOMPARE(focus_name(), step.marked);
            QCOMPARE(window->handlers().current_category(), std::string_view(step.marked));
            auto* focused = qobject_cast<QRadioButton*>(QApplication::focusWidget());
            QVERIFY(focused && focused->isChecked());
        }
    }

    void search_without_category_shows_keywords_only() {
        QTest::mouseClick(control<QPushButton>("search"), Qt::LeftButton);
        QVERIFY(!control<QLineEdit>("selected")->text().isEmpty());
        // std::nullopt stands for "no category chosen", so the box has to hold what the composer
        // gives for the reference without one.
        verify_shown_reading(std::nullopt);
    }

    void category_shows_from_the_next_reading_on() {
        control<QPlainTextEdit>("quest")->setPlainText("Shall I?");
        control<QLineEdit>("sav")->setText("mine.txt");
        QTest::mouseClick(control<QPushButton>("search"), Qt::LeftButton);
        // Kept to show that marking an option does not touch the reading on display. The category
        // takes effect with the next search.
        const QString before = interp_crlf();
        QTest::mouseClick(option(4), Qt::LeftButton);
        QCOMPARE(interp_crlf(), before);
        // The edits are there to be overwritten: the check after the next search would fail if a
        // part of them stayed or the new text were appended.
        control<QPlainTextEdit>("interp")->setPlainText("my own edits");
        QTest::mouseClick(control<QPushButton>("search"), Qt::LeftButton);
        verify_shown_reading("HOPE");
        // Search reads and changes neither the question nor the file name.
        QCOMPARE(control<QPlainTextEdit>("quest")->toPlainText(), "Shall I?");
        QCOMPARE(control<QLineEdit>("sav")->text(), "mine.txt");
    }

    void unedited_reading_is_saved_byte_for_byte() {
        auto* quest = control<QPlainTextEdit>("quest");
        quest->setFocus();
        QTest::keyClicks(quest, "Will I find");
        QTest::keyClick(quest, Qt::Key_Return);
        QTest::keyClicks(quest, "love?");
        QTest::mouseClick(option(1), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("search"), Qt::LeftButton);
        // One byte per character equals the file's bytes only while the reading is plain ASCII,
        // because boxes are saved as UTF-8. A reading with an accented letter would need toUtf8()
        // here.
        const QByteArray reading = interp_crlf().toLatin1();
        QTest::mouseClick(control<QPushButton>("sv"), Qt::LeftButton);
        // The second save has to add a record and leave the first alone, hence `record + record`
        // below. An overwriting save would leave just one.
        QTest::mouseClick(control<QPushButton>("sv"), Qt::LeftButton);
        // The line break typed in the question becomes CRLF, a blank line separates question and
        // reading, and one CRLF closes the record.
        const QByteArray record = "Will I find\r\nlove?\r\n\r\n" + reading + "\r\n";
        QCOMPARE(file_bytes("save.txt"), record + record);
        // A save that succeeds says nothing: no box was opened.
        QVERIFY(shown.isEmpty());
    }

    void save_before_search_writes_an_empty_interpretation() {
        QTest::mouseClick(control<QPushButton>("sv"), Qt::LeftButton);
        QCOMPARE(file_bytes("save.txt"), QByteArray("\r\n\r\n\r\n"));
    }

    void edits_are_saved_and_later_searches_keep_the_file() {
        // The name is used as typed: the file is later looked for as "journal", without an ending.
        control<QLineEdit>("sav")->setText("journal");
        QTest::mouseClick(control<QPushButton>("search"), Qt::LeftButton);
        auto* interp = control<QPlainTextEdit>("interp");
        interp->setPlainText("edited\nby me");
        QTest::mouseClick(control<QPushButton>("sv"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("search"), Qt::LeftButton);
        // The search has put a new reading into the box. The next line then shows that the record
        // already saved did not change with it.
        QVERIFY(interp->toPlainText() != "edited\nby me");
        QCOMPARE(file_bytes("journal"), QByteArray("\r\n\r\nedited\r\nby me\r\n"));
        // The reference box is never read: editing it changes nothing saved.
        control<QLineEdit>("selected")->setText("NONSENSE");
        interp->setPlainText("x");
        QTest::mouseClick(control<QPushButton>("sv"), Qt::LeftButton);
        // The second record follows the first directly. Its question is empty, so it begins with
        // the two line breaks, and "NONSENSE" is nowhere in it.
        QCOMPARE(file_bytes("journal"), QByteArray("\r\n\r\nedited\r\nby me\r\n\r\n\r\nx\r\n"));
    }

    void failed_save_warns_and_keeps_everything_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        // /dev/full is a Linux device that can be opened but answers writes with "no space left",
        // so a full disk can be tried without filling one. This row therefore needs Linux.
        QTest::newRow("full device") << "/dev/full"
                                     << "The disk is full";
        QTest::newRow("a directory") << "folder"
                                     << "It is a folder, not a file";
        QTest::newRow("missing directory") << "no/such/dir/save.txt"
                                           << "A folder in the name does not exist";
    }

    void failed_save_warns_and_keeps_everything() {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        // Made for each row, though just the "a directory" row names it. It is created in the
        // temporary directory and goes away with it.
        QVERIFY(QDir().mkdir("folder"));
        control<QPlainTextEdit>("quest")->setPlainText("Q");
        QTest::mouseClick(option(5), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("search"), Qt::LeftButton);
        const QString name = control<QLineEdit>("selected")->text();
        const QString reading = interp_crlf();
        control<QLineEdit>("sav")->setText(file);
        QTest::mouseClick(control<QPushButton>("sv"), Qt::LeftButton);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].icon, QMessageBox::Warning);
        QCOMPARE(shown[0].buttons, QMessageBox::Ok);
        // The box has to name both the file and the cause. A general message would leave the user
        // not knowing which to change.
        QVERIFY2(shown[0].text.contains(file) && shown[0].text.contains(reason),
                 qPrintable(shown[0].text));
        // From here on the state is compared with what it was before the save: question,
        // reference, reading, file name and category. The reading cannot be had again by
        // searching, as another search may choose another reference.
        QCOMPARE(control<QPlainTextEdit>("quest")->toPlainText(), "Q");
        QCOMPARE(control<QLineEdit>("selected")->text(), name);
        QCOMPARE(interp_crlf(), reading);
        QCOMPARE(control<QLineEdit>("sav")->text(), file);
        QCOMPARE(window->handlers().current_category(), "TRUTH");
        // The next save to a good name works as ever.
        shown.clear();
        control<QLineEdit>("sav")->setText("save.txt");
        QTest::mouseClick(control<QPushButton>("sv"), Qt::LeftButton);
        QVERIFY(shown.isEmpty());
        // Exactly one record in the file also shows that the failed attempt left nothing behind
        // which the next save would write along.
        QCOMPARE(file_bytes("save.txt"), "Q\r\n\r\n" + reading.toLatin1() + "\r\n");
    }

    // A name far too long for the file system: the box shows a shortened
    // name, stays on the screen and keeps its reason and OK button in sight.
    void failed_save_box_fits_on_the_screen() {
        QRect box_frame, text_area, ok_area;
        QString text;
        // Replaces the answer from init() by one that really shows the box, so that it can be
        // measured. The lambda refers to this test's locals, so it must not be called once the
        // test has returned; cleanup() takes it out.
        MessageBox::set_answer([&](QMessageBox& box) {
            box.show();
            // Sizes are settled only when the box is on the screen. Inside the lambda a failing
            // QVERIFY returns from the lambda alone, leaving the rectangles empty, and the checks
            // after the save then fail.
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            box_frame = box.frameGeometry();
            // "qt_msgbox_label" is the name Qt gives the text label inside its message box. Should
            // Qt rename it, the lookup would give null and the next line would crash.
            auto* label = box.findChild<QLabel*>("qt_msgbox_label");
            text = label->text();
            text_area = QRect(label->mapTo(&box, QPoint()), label->size());
            QAbstractButton* ok = box.button(QMessageBox::Ok);
            // A hidden button gives an empty rectangle, which the check on ok_area rejects. Its
            // geometry alone would not reveal that it cannot be seen.
            ok_area = ok->isVisible() ? QRect(ok->mapTo(&box, QPoint()), ok->size()) : QRect();
            const QRect needed = label->fontMetrics().boundingRect(
                label->contentsRect(), Qt::TextWordWrap | Qt::AlignLeft, text);
            QVERIFY2(label->contentsRect().contains(needed), "the text is clipped");
        });
        // 20000 letters are far beyond the 255 that common file systems allow for a name, so the
        // save fails on the name alone.
        control<QLineEdit>("sav")->setText(QString(20000, 'n'));
        QTest::mouseClick(control<QPushButton>("sv"), Qt::LeftButton);
        QVERIFY(text.endsWith("The name is too long for this system"));
        // Less than 200 characters in all: the 20000 of the name cannot have been copied into the
        // text, yet the reason still stands at its end.
        QVERIFY(text.size() < 200);
        QVERIFY2(window->screen()->availableGeometry().contains(box_frame),
                 qPrintable(QString("box %1x%2").arg(box_frame.width()).arg(box_frame.height())));
        // The areas were mapped to the box's own coordinates, so the frame is moved to the origin
        // before they are compared with it.
        const QRect inside(QPoint(), box_frame.size());
        QVERIFY(inside.contains(text_area));
        QVERIFY(!ok_area.isEmpty() && inside.contains(ok_area));
        // Shortening is for the message alone; the user's entry stays whole and can be corrected.
        QCOMPARE(control<QLineEdit>("sav")->text(), QString(20000, 'n'));
    }

    void menu_commands_show_their_messages() {
        const QString style = QApplication::style()->name();
        // Under this style a box with standard buttons would get an icon on OK. Without it the
        // check on ok_has_icon would pass even if nothing suppressed icons. QApplication takes
        // ownership of the style object.
        QApplication::setStyle(new IconButtonsStyle);
        // Each command runs once the menu bar has finished with the key.
        QTest::keyClick(window.get(), Qt::Key_W, Qt::AltModifier);
        // Still none: the command waits in the event queue, and processEvents() runs it. The first
        // zero and the one after it together pin down that order.
        QCOMPARE(shown.size(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(shown.size(), 1);
        QTest::keyClick(window.get(), Qt::Key_R, Qt::AltModifier);
        QCoreApplication::processEvents();
        // Restored by name, because installing the test style made QApplication delete the one in
        // use before.
        QApplication::setStyle(style);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].title, "WHAT IS THIS?");
        QCOMPARE(shown[0].text, qt_text(texts::kWhatIsThisText));
        QCOMPARE(shown[1].title, "REGISTER");
        // The 62 leading spaces are part of the text and have to arrive untrimmed.
        QCOMPARE(shown[1].text, QString(62, ' ') + qt_text(texts::contact_line()));
        for (const ShownBox& box : shown) {
            QCOMPARE(box.icon, QMessageBox::NoIcon);
            QCOMPARE(box.buttons, QMessageBox::Ok);
            // Plain text format keeps Qt from guessing that a message is markup and dropping what
            // looks like a tag.
            QCOMPARE(box.format, Qt::PlainText);
            QCOMPARE(box.modality, Qt::ApplicationModal);
            QVERIFY(!box.ok_has_icon);
            // Customized: only the buttons named are asked for.
            QVERIFY(box.flags & Qt::CustomizeWindowHint);
            QVERIFY(box.flags & Qt::WindowCloseButtonHint);
            QVERIFY(!(box.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        }
        // Neither command opened a drop-down list, and nothing else changed.
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(control<QPlainTextEdit>("interp")->toPlainText().isEmpty());
    }

    // What a screen reader speaks for each control that takes input.
    void controls_speak_their_names_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        // The first argument is used twice, as the row's label and as the object name to look up;
        // the last is what has to be spoken.
        const auto row = [](const char* control, QAccessible::Role role, const char* name) {
            QTest::newRow(control) << QString(control) << int(role) << QString(name);
        };
        row("quest", QAccessible::EditableText, "Question");
        row("selected", QAccessible::EditableText, "Astrological reference");
        row("sav", QAccessible::EditableText, "Name of file to save to");
        row("interp", QAccessible::EditableText, "General meaning");
        row("search", QAccessible::Button, "SEARCH");
        row("sv", QAccessible::Button, "SAVE TEXT FILE");
        row("which", QAccessible::Grouping, "CATAGORY OF YOUR QUESTION?");
        for (const layout::Option& o : layout::kOptions) {
            // Built from pointer and length, so the caption needs no closing zero in the table,
            // while newRow() gets the zero-terminated text it wants.
            const QByteArray caption(o.caption.data(), qsizetype(o.caption.size()));
            QTest::newRow(caption)
                << QString(caption) << int(QAccessible::RadioButton) << QString(caption);
        }
    }

    void controls_speak_their_names() {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        // For option rows this lookup is not what counts, as their column holds a caption and not
        // an object name. The loop below finds the button by that caption and replaces the result.
        QWidget* widget = window->findChild<QWidget*>(control);
        for (const layout::Option& o : layout::kOptions) {
            if (qt_text(o.caption) == control) {
                widget = option(o.index);
            }
        }
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
        // Also stops the test if no widget was found, since a null widget has no accessible
        // interface.
        QVERIFY(a);
        QCOMPARE(int(a->role()), role);
        QCOMPARE(a->text(QAccessible::Name), name);
    }

    // SEARCH keeps the focus; a screen reader learns the new reference from a
    // notification named after it, which appears anew with each press (its
    // appearance is what reaches the reader).
    void search_announces_the_reference() {
        auto* announcement = window->findChild<QWidget*>("announcement");
        QVERIFY(announcement);
        // An empty size keeps the widget out of sight, and without a focus policy Tab does not
        // stop at it; tab_walks_the_controls_in_order() depends on that.
        QVERIFY(announcement->size().isEmpty());
        QCOMPARE(announcement->focusPolicy(), Qt::NoFocus);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(announcement);
        QCOMPARE(a->role(), QAccessible::Notification);
        QStringList appeared;
        // Reads the name at the moment the widget is shown. The name therefore has to be set
        // before the widget appears; set afterwards, the list would hold the previous reference.
        EventLog log(announcement, QEvent::Show, [&] { appeared << a->text(QAccessible::Name); });
        auto* search = control<QPushButton>("search");
        search->setFocus();
        QStringList references;
        // Presses may draw the same reference twice running. The lists are compared in full, so
        // such a press too has to make the widget appear again: three presses, three entries.
        for (int press = 0; press < 3; ++press) {
            QTest::keyClick(search, Qt::Key_Space);
            references << control<QLineEdit>("selected")->text();
        }
        QCOMPARE(appeared, references);
        QCOMPARE(focus_name(), "search");
    }

    void reading_box_and_menu_speak() {
        QAccessibleInterface* interp =
            QAccessible::queryAccessibleInterface(control<QWidget>("interp"));
        QCOMPARE(interp->text(QAccessible::Description), qt_text(layout::kReadingDescription));
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window->menuBar());
        QStringList commands;
        // Goes through the entries as a screen reader would, through the bar's accessible children
        // and not its actions.
        for (int i = 0; i < bar->childCount(); ++i) {
            commands << bar->child(i)->text(QAccessible::Name);
        }
        // The spoken names come without the ampersand that marks the access key in the menu texts.
        QCOMPARE(commands, QStringList({"WHAT IS THIS?", "Register"}));
    }

    // The frame's top line runs through the middle of its caption, clear of
    // every option button. Drawn without its children, the line is the rows
    // that differ both from the ground above the frame and from its inside.
    void frame_line_runs_clear_of_the_options() {
        auto* which = control<QGroupBox>("which");
        const qreal ratio = which->devicePixelRatioF();
        // The image is made in device pixels: at a ratio of 2 the 241 by 57 frame needs 482 by
        // 114. Drawing at the smaller size would blur the thin line into its surroundings.
        QImage image(which->size() * ratio, QImage::Format_ARGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(which->palette().color(QPalette::Window));
        // The flags leave out DrawChildren, so the option buttons are not painted and cannot be
        // taken for parts of the line.
        which->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        // A column near the right end, where the line runs and not the caption. At a ratio of 1
        // the frame is 241 wide and column 235 is read.
        const int x = image.width() - int(6 * ratio);
        const QRgb above = image.pixel(x, 0);
        const QRgb inside = image.pixel(x, image.height() / 2);
        QList<int> line_rows;
        // Stops at half the height, so the bottom line of the frame is not taken for a part of the
        // top one.
        for (int y = 0; y < image.height() / 2; ++y) {
            if (image.pixel(x, y) != above && image.pixel(x, y) != inside) {
                // Back to logical rows, the unit of the button geometries below. At a ratio of 2,
                // device rows 16 and 17 both become row 8.
                line_rows << int(y / ratio);
            }
        }
        QVERIFY2(!line_rows.isEmpty(), "no top line drawn");
        // Through the caption's middle...
        const QFontMetrics metrics(which->font());
        // The rows have to lie below the frame's upper edge and within one line height of the
        // caption.
        QVERIFY(line_rows.first() > 0 && line_rows.last() < metrics.height());
        // ...and meeting no option button.
        for (QRadioButton* button : which->findChildren<QRadioButton*>("op")) {
            for (int row : line_rows) {
                // The button geometries count from the frame's corner, as do the rows, so the two
                // can be compared directly. A line at row 8 is clear of TRUTH, which begins at 16.
                QVERIFY2(row < button->geometry().top() || row > button->geometry().bottom(),
                         qPrintable(QString("line at %1 meets %2").arg(row).arg(button->text())));
            }
        }
    }

    // The top line stops short of the caption at both ends, leaving a gap of
    // the ground, and runs on beyond it.
    void frame_line_leaves_a_gap_around_its_caption() {
        // Asks for the frame's own class, because caption_rect() is not part of QGroupBox.
        auto* which = control<CaptionedFrame>("which");
        const qreal ratio = which->devicePixelRatioF();
        QImage image(which->size() * ratio, QImage::Format_ARGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(which->palette().color(QPalette::Window));
        which->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        // Turns a logical column into the device column at its middle. At a ratio of 1.5, column
        // 10 gives 15.75 and so 15; the half keeps the sample away from the border with the
        // neighbouring column.
        const auto column = [ratio](int x) { return int((x + 0.5) * ratio); };
        const QRect caption = which->caption_rect();
        // Five pixels out on either side the line has to be there again, while one pixel out, in
        // the loop below, the ground still has to show. The gap thus ends somewhere between the
        // two.
        const int before = column(caption.left() - 5);
        const int after = column(caption.right() + 5);
        // The ground colour is read above the line, in row 0, rather than from the palette, so the
        // comparison holds whatever the style paints there.
        const QRgb ground = image.pixel(before, 0);
        int line_rows = 0;
        for (int y = 0; y < QFontMetrics(which->font()).height() * ratio; ++y) {
            // Rows in which the ground shows left of the caption are not part of the line. The
            // checks below apply just to the rows where something is drawn.
            if (image.pixel(before, y) == ground) {
                continue;
            }
            ++line_rows;
            QVERIFY2(image.pixel(after, y) != ground, "the line does not run on after the caption");
            for (int x : {caption.left() - 1, caption.right() + 1}) {
                QVERIFY2(image.pixel(column(x), y) == ground,
                         qPrintable(QString("the line meets the caption at %1, %2").arg(x).arg(y)));
            }
        }
        // Without this count a frame drawn without a line would pass, because the loop would have
        // skipped each row.
        QVERIFY2(line_rows > 0, "no top line drawn");
    }

    // AltGr, which reaches a program as Ctrl+Alt on some systems, types what
    // the layout gives: on German keys @ (AltGr+Q), { (AltGr+7) and the euro
    // sign (AltGr+E), on French ones ~ (AltGr+2).
    void altgr_types_its_character_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        for (const char* box : {"quest", "selected", "sav", "interp"}) {
            QTest::addRow("%s @", box) << QString(box) << int(Qt::Key_At) << QString("@");
            QTest::addRow("%s {", box) << QString(box) << int(Qt::Key_BraceLeft) << QString("{");
            // Key and text differ on purpose: the key is E and the text is the euro sign. What
            // gets typed has to come from the event's text, not from its key code.
            QTest::addRow("%s euro", box) << QString(box) << int(Qt::Key_E) << QString("\u20AC");
            QTest::addRow("%s ~", box) << QString(box) << int(Qt::Key_AsciiTilde) << QString("~");
        }
    }

    void altgr_types_its_character() {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(QString, text);
        const layout::Box which = layout::Box(box_index(box));
        // Emptied first, because the file name box opens with "save.txt" and the comparison at the
        // end expects the typed character alone.
        window->set_text(which, "");
        QWidget* widget = window->findChild<QWidget*>(box);
        widget->setFocus();
        const Qt::KeyboardModifiers altgr = Qt::ControlModifier | Qt::AltModifier;
        // Built by hand, since keyClick() derives the text from the key and could not send, for
        // example, Key_E with a euro sign.
        QKeyEvent press(QEvent::KeyPress, key, altgr, text);
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, altgr, text);
        QCoreApplication::sendEvent(widget, &release);
        QCOMPARE(qt_text(window->text(which)), text);
        // Alt is among the modifiers, so this also shows that no menu command was started by the
        // way.
        QVERIFY(shown.isEmpty());
    }

    // Alt with a letter that is no access key types nothing into any box; the
    // access keys still run their commands.
    void alt_letter_types_nothing_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("boxes_shown");
        for (const char* box : {"quest", "selected", "sav", "interp"}) {
            QTest::addRow("%s Alt+S", box) << QString(box) << int(Qt::Key_S) << 0;
            QTest::addRow("%s Alt+1", box) << QString(box) << int(Qt::Key_1) << 0;
            // W is the access key of WHAT IS THIS?, so one box is expected here. The other two
            // rows use keys that no menu text marks.
            QTest::addRow("%s Alt+W", box) << QString(box) << int(Qt::Key_W) << 1;
        }
    }

    void alt_letter_types_nothing() {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(int, boxes_shown);
        QWidget* widget = window->findChild<QWidget*>(box);
        widget->setFocus();
        // Compared with what the box held before, as not all boxes start empty.
        const std::string before = window->text(layout::Box(box_index(box)));
        QTest::keyClick(widget, Qt::Key(key), Qt::AltModifier);
        // Menu commands run from the event queue. Without this the count of boxes would still be
        // zero in the Alt+W rows.
        QCoreApplication::processEvents();
        QCOMPARE(window->text(layout::Box(box_index(box))), before);
        QCOMPARE(shown.size(), boxes_shown);
        // Without Alt the same key types.
        QTest::keyClick(widget, Qt::Key_S);
        QVERIFY(window->text(layout::Box(box_index(box))) != before);
    }

    // Texts reach the handlers exactly as they stand in the boxes, however
    // long: put in as a paste would, read back through the window and saved.
    void texts_round_trip_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("read");
        // Ten digits 4000 times make 40000 characters, more than the 32767 at which a QLineEdit
        // stops by default.
        const QString long_line = QString("0123456789").repeated(4000);
        for (const char* box : {"quest", "selected", "sav", "interp"}) {
            QTest::addRow("%s 40000 characters", box)
                << QString(box) << long_line << long_line.toUtf8();
            // The expected bytes are split into two literals because a hex escape takes in as many
            // hex digits as follow: "\xA0b" in one piece would be read as a single escape.
            QTest::addRow("%s no-break space", box) << box << QString("a\u00A0b")
                                                    << QByteArray(
                                                           "a\xC2\xA0"
                                                           "b");
            QTest::addRow("%s accents and tab", box)
                << QString(box) << QString("\u00E9t\u00E9\t\u2603")
                << QByteArray("\xC3\xA9t\xC3\xA9\t\xE2\x98\x83");
        }
        // A single-line box holds what a paste put in, line breaks and all.
        for (const char* box : {"selected", "sav"}) {
            QTest::addRow("%s line breaks", box)
                << QString(box) << QString("a\nb\r\nc\rd") << QByteArray("a\nb\r\nc\rd");
        }
        // In the multi-line boxes a break is a paragraph or line boundary and not a character, so
        // whatever form it had when pasted, it reads as CRLF.
        for (const char* box : {"quest", "interp"}) {
            QTest::addRow("%s paragraphs", box)
                << QString(box) << QString("one\n\ntwo\n") << QByteArray("one\r\n\r\ntwo\r\n");
            QTest::addRow("%s line separator", box)
                << QString(box) << QString("one\u2028two") << QByteArray("one\r\ntwo");
            // Their neighbours in UTF-8 (E2 80 A7, E2 80 AA) and other
            // punctuation led by the same byte are no line breaks.
            QTest::addRow("%s punctuation", box)
                << QString(box) << QString("\u2027\u202A\u2019\u201C\u2026\u2029\u20AC")
                << QByteArray(
                       "\xE2\x80\xA7\xE2\x80\xAA\xE2\x80\x99\xE2\x80\x9C\xE2\x80\xA6\r\n"
                       "\xE2\x82\xAC");
            // Here CRLF, CR, LF and the line separator each give exactly one break. Handling CR
            // and LF apart would make two out of the first.
            QTest::addRow("%s mixed breaks", box)
                << QString(box) << QString("a\r\nb\rc\nd\u2028e\r\n")
                << QByteArray("a\r\nb\r\nc\r\nd\r\ne\r\n");
            // 40000 lines of two characters go in and 120000 bytes come out, as each break grows
            // from one byte to two.
            QTest::addRow("%s 40000 lines", box) << QString(box) << QString("x\n").repeated(40000)
                                                 << QByteArray("x\r\n").repeated(40000);
            // A surrogate that is not half of a pair reads as "?", before a
            // break as anywhere.
            QTest::addRow("%s surrogates", box) << QString(box)
                                                << QString::fromUtf16(
                                                       u"a\xD800"
                                                       u"b\xDC00"
                                                       u"c\xD83D\xDE00\xD83D\nd")
                                                << QByteArray("a?b?c\xF0\x9F\x98\x80?\r\nd");
            // Long runs of plain letters with a break or an accent among them.
            QTest::addRow("%s runs", box)
                << QString(box) << QString("0123456789abcdef\n0123456\u00E9789abcdefghij\u2028xyz")
                << QByteArray(
                       "0123456789abcdef\r\n0123456\xC3\xA9"
                       "789abcdefghij\r\nxyz");
        }
    }

    void texts_round_trip() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QByteArray, read);
        const layout::Box which = layout::Box(box_index(box));
        QWidget* widget = window->findChild<QWidget*>(box);
        // The two kinds of box need different calls for the same act. clear() removes the file
        // name the window starts with; the multi-line boxes are empty at that point.
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            line->clear();
            line->insert(typed);
        } else {
            // A box that is no QLineEdit is a QPlainTextEdit here, because the rows name just
            // those four boxes.
            static_cast<QPlainTextEdit*>(widget)->insertPlainText(typed);
        }
        QCOMPARE(QByteArray::fromStdString(window->text(which)), read);
        // And back in: what the window writes into a box it reads back alike.
        window->set_text(which, read.toStdString());
        QCOMPARE(QByteArray::fromStdString(window->text(which)), read);
        // Only these two boxes go into the record. The text in sav names the file, and the one in
        // selected is not read when saving.
        if (which == layout::Box::quest || which == layout::Box::interp) {
            QTest::mouseClick(control<QPushButton>("sv"), Qt::LeftButton);
            const QByteArray saved = file_bytes("save.txt");
            // The question opens the record and the interpretation ends it. The other box is empty
            // in this test, so the remainder is just the line breaks.
            QVERIFY(which == layout::Box::quest ? saved.startsWith(read + "\r\n\r\n")
                                                : saved.endsWith("\r\n\r\n" + read + "\r\n"));
        }
    }

    // The name is used as the box holds it: a pasted line break stays LF, and
    // the journal refuses a name holding one, naming it, rather than make a
    // file whose name shows none.
    void file_name_is_used_as_pasted() {
        QGuiApplication::clipboard()->setText("line1\nline2.txt");
        auto* sav = control<QLineEdit>("sav");
        sav->clear();
        // Pasted by key, as the user would do it; setText() would not go through the paste
        // handling that has to keep the break.
        QTest::keyClick(sav, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(control<QPushButton>("sv"), Qt::LeftButton);
        QCOMPARE(sav->text(), QString("line1\nline2.txt"));
        QCOMPARE(shown.size(), 1);
        // The message writes the break as <U+000A>, so the user can see in the quoted name where
        // it stands.
        QVERIFY2(shown[0].text.contains("\"line1<U+000A>line2.txt\"") &&
                     shown[0].text.contains("a line break (U+000A)"),
                 qPrintable(shown[0].text));
        // The folder was empty at the start, so an empty list means that no file was made under
        // the pasted name or a changed one.
        QCOMPARE(QDir().entryList(QDir::Files), QStringList());
    }

    // A paste or a drop inserts text alone, its line breaks the box's own:
    // no offer at all (what Qt hands over on X11 when the clipboard's owner
    // is gone), an empty one or an image brings nothing, and no other box
    // changes. Each way in that a user has.
    void pastes_and_drops_insert_text_alone_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("offer");
        QTest::addColumn<QByteArray>("inserted");
        // What each offer should add to the box. Only the one that carries text adds something;
        // the HTML offer has markup alone and counts as having no text.
        const struct {
            const char* name;
            QByteArray inserted;
        } offers[] = {
            {"none", ""},
            {"empty", ""},
            {"image", ""},
            {"html", ""},
            {"text", "one\r\ntwo\r\nthree\r\nfour \xC3\xA9"},
        };
        for (const char* box : {"quest", "interp"}) {
            for (const char* way : {"Ctrl+V", "Shift+Insert", "menu", "drop"}) {
                // Two boxes, four ways and five offers make 40 rows.
                for (const auto& offer : offers) {
                    QTest::addRow("%s %s %s", box, way, offer.name)
                        << QString(box) << QString(way) << QString(offer.name) << offer.inserted;
                }
            }
        }
    }

    void pastes_and_drops_insert_text_alone() {
        QFETCH(QString, box);
        QFETCH(QString, way);
        QFETCH(QString, offer);
        QFETCH(QByteArray, inserted);
        // Stays null for "none", which is different from "empty": there a data object exists but
        // holds no format.
        std::unique_ptr<QMimeData> data;
        if (offer != "none") {
            data = std::make_unique<QMimeData>();
        }
        if (offer == "image") {
            data->setImageData(QImage(4, 4, QImage::Format_RGB32));
        } else if (offer == "html") {
            data->setHtml("<b>bold</b>");
        } else if (offer == "text") {
            // The offer mixes CRLF, CR and LF. All three have to read back as CRLF, and the
            // accented letter as two UTF-8 bytes.
            data->setText("one\r\ntwo\rthree\nfour \u00E9");
        }
        const std::array all = {layout::Box::quest, layout::Box::selected, layout::Box::sav,
                                layout::Box::interp};
        for (layout::Box other : all) {
            // Each box gets a known text, so that a paste which strays into another box, or
            // replaces instead of inserting, is noticed.
            window->set_text(other, "before\r\n");
        }
        const layout::Box which = layout::Box(box_index(box));
        auto* widget = control<QPlainTextEdit>(box.toLatin1());
        widget->setFocus();
        // A paste lands at the caret, so it is put at the end, on the empty last line left by the
        // closing break. A drop goes by its position instead.
        widget->moveCursor(QTextCursor::End);
        if (way == "drop") {
            // Below the last line: the drop lands at the end of the text.
            const QPoint end(widget->viewport()->width() / 2, widget->viewport()->height() - 4);
            const Qt::DropActions copy = Qt::CopyAction;
            QDragEnterEvent enter(end, copy, data.get(), Qt::LeftButton, {});
            // Qt delivers drags over a scrolling editor to its viewport, hence the receiver.
            // Enter, move and drop follow in the order of a real drag. The events just point to
            // the data, which `data` still owns here.
            QCoreApplication::sendEvent(widget->viewport(), &enter);
            QDragMoveEvent move(end, copy, data.get(), Qt::LeftButton, {});
            QCoreApplication::sendEvent(widget->viewport(), &move);
            QDropEvent drop(end, copy, data.get(), Qt::LeftButton, {});
            QCoreApplication::sendEvent(widget->viewport(), &drop);
        } else {
            // The clipboard takes over the offer; none is a clipboard cleared.
            QGuiApplication::clipboard()->setMimeData(data.release());
            if (way == "Ctrl+V") {
                QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
            } else if (way == "Shift+Insert") {
                QTest::keyClick(widget, Qt::Key_Insert, Qt::ShiftModifier);
            } else {
                // The caller owns this menu. It is not popped up, which would wait for the user;
                // its paste action is found by the object name Qt gives it and triggered directly.
                std::unique_ptr<QMenu> menu(widget->createStandardContextMenu());
                menu->findChild<QAction*>("edit-paste")->trigger();
            }
        }
        for (layout::Box other : all) {
            // The three other boxes have to read as before, and the target as before plus what was
            // inserted.
            QCOMPARE(QByteArray::fromStdString(window->text(other)),
                     "before\r\n" + (other == which ? inserted : QByteArray()));
        }
    }

    // A whole reading with the keyboard alone: type, mark, search, save.
    void keyboard_alone_reaches_everything() {
        // Sends each press to whatever has the focus at that moment, so a run of presses moves
        // through the window as it would for a user.
        const auto press = [](Qt::Key key, int times = 1) {
            for (int i = 0; i < times; ++i) {
                QTest::keyClick(QApplication::focusWidget(), key);
            }
        };
        QTest::keyClicks(QApplication::focusWidget(), "Why?");
        // From quest by way of search, selected, sav, interp and sv to the option group, where
        // LOVE gets the focus without being marked.
        press(Qt::Key_Tab, 6);
        press(Qt::Key_Down, 2);  // LOVE, then MONEY, then ACTION
        QCOMPARE(window->handlers().current_category(), "ACTION");
        // Back by way of sv, interp, sav and selected to search; the group counts as one stop in
        // this direction too.
        press(Qt::Key_Backtab, 5);
        QCOMPARE(focus_name(), "search");
        press(Qt::Key_Space);
        verify_shown_reading("ACTION");
        // Past selected, sav and interp to sv. The walk also shows that the search left the focus
        // on its button.
        press(Qt::Key_Tab, 4);
        QCOMPARE(focus_name(), "sv");
        press(Qt::Key_Space);
        QCOMPARE(file_bytes("save.txt"), "Why?\r\n\r\n" + interp_crlf().toLatin1() + "\r\n");
    }

    // Yellow with black outlines, a white rim and olive shading, on a
    // transparent ground, in at most 16 colours.
    void icon_is_a_sun_on_transparent_ground() {
        const QIcon icon = window->windowIcon();
        for (int size : {16, 32}) {
            // Both sizes have to be in the icon itself. If one were missing, Qt would scale the
            // other, and the checks on colours would judge a scaled picture.
            QVERIFY(icon.availableSizes().contains(QSize(size, size)));
            // The ratio of 1.0 asks for exactly size by size pixels, even on a screen with a
            // higher scale.
            const QImage image = icon.pixmap(QSize(size, size), 1.0)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(image.size(), QSize(size, size));
            QSet<QRgb> colours;
            int yellow = 0, black = 0, white = 0, olive = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // Entered before the transparent pixels are skipped, so the ground counts as
                    // one of the at most 16 colours.
                    colours.insert(image.pixel(x, y));
                    if (c.alpha() < 255) {
                        continue;
                    }
                    // A comparison adds 1 when it holds and 0 when not. The classes are ranges
                    // rather than exact values, so small changes of shade in the drawing do not
                    // matter.
                    yellow += c.red() > 200 && c.green() > 180 && c.blue() < 100;
                    black += c.lightness() < 40;
                    white += c.lightness() > 240;
                    // Olive has the hue of yellow but is darker: the upper limit on the value
                    // keeps the bright yellow out, the lower one the near black.
                    olive += c.hue() >= 40 && c.hue() <= 70 && c.value() < 170 && c.value() > 60;
                }
            }
            for (auto [x, y] :
                 {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
                // The corners have to be fully transparent; a half transparent one fails.
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
            }
            // More than a twelfth of the picture: above 21 pixels of 256 for the small size and
            // above 85 of 1024 for the large one.
            QVERIFY(yellow > size * size / 12);
            QVERIFY(black > 0 && white > 0 && olive > 0);
            QVERIFY(colours.size() <= 16);
        }
    }
};

// Expands to a main() that makes the application object and runs the tests. The .moc file included
// after it holds the code generated for this class, which is needed because the class is declared
// in a source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
