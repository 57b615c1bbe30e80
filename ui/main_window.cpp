/*
 * Builds the Qt window from the layout tables and answers its clicks. The constructor makes the
 * menu bar, then the controls and option buttons, and last the tab chain, which needs the widgets
 * to exist because it finds them by object name and through op_in_tab_order. Marking an option
 * button stores its category in current_category_, which a search passes to the composer before it
 * fills the selected and interp boxes. A save reads quest, interp and sav as they stand at that
 * moment, so edits made after a search are what reaches the journal.
 */
#include "ui/main_window.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "engine/reading_composer.h"
#include "engine/reference_table.h"
#include "journal/journal_file.h"
#include "ui/file_name.h"
#include "ui/line_breaks.h"
#include "ui/message_box.h"
#include "ui/messages.h"
#include "ui/sun_icon.h"
#include "ui/table_text.h"
#include "ui/window_placement.h"
#include "ui/wrapping_button.h"

namespace veldrim {

namespace {

// The search button's {600, 4440, 1935, 615} twips become x 40, y 296, width 129 and height 41 in
// pixels.
QRect pixel_rect(const layout::Rect& r) {
    using layout::pixels;
    return {pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height)};
}

QFont bold_font() {
    // Naming a face the system lacks costs a search for its stand-ins on every
    // font load, so the fallback is named alone when the face is missing.
    const QString face = text_of(layout::kBoldFace);
    const QString fallback = text_of(layout::kBoldFallbackFace);
    QFont font(QFontDatabase::hasFamily(face) ? QStringList{face, fallback}
                                              : QStringList{fallback});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(layout::kBoldPointSize);
    font.setBold(true);
    return font;
}

// A multi-line box: Enter starts a new line, Tab leaves the box, lines wrap
// at the right edge and the box scrolls with the caret instead of showing bars.
QPlainTextEdit* multi_line_box(QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setTabChangesFocus(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

}  // namespace

MainWindow::MainWindow() {
    setObjectName(QStringLiteral("veldrim"));
    setWindowTitle(text_of(layout::kCaption));
    setWindowIcon(sun_icon());
    // A fixed frame with the system menu and close button, and neither a
    // minimize nor a maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    prepare_filling_the_screen(*this);
    create_menu_bar();
    create_controls();
    set_tab_order();
}

void MainWindow::create_menu_bar() {
    QMenuBar* bar = menuBar();
    // Keeps the bar inside the window on desktops that would otherwise show it in a system-wide
    // menu bar.
    bar->setNativeMenuBar(false);
    const auto add_command = [&](const layout::MenuCommand& command,
                                 void (MainWindow::*handler)()) {
        QAction* action = bar->addAction(text_of(command.caption));
        action->setObjectName(text_of(command.name));
        connect(action, &QAction::triggered, this, handler);
    };
    // Handlers are paired with rows by position and the rows' click field is not read here, so
    // reordering kMenuCommands means reordering these two lines.
    add_command(layout::kMenuCommands[0], &MainWindow::wh_Click);
    add_command(layout::kMenuCommands[1], &MainWindow::reg_Click);
}

void MainWindow::create_controls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // 634 by 455 pixels. The children are placed at fixed positions without a layout, so nothing
    // would rearrange them in a smaller area.
    client->setMinimumSize(layout::pixels(layout::kClientWidth),
                           layout::pixels(layout::kClientHeight));
    setCentralWidget(client);

    const QFont bold = bold_font();
    for (const layout::Control& control : layout::kControls) {
        QWidget* widget = create_control(control, client);
        widget->setObjectName(text_of(control.name));
        widget->setGeometry(pixel_rect(control.place));
        if (control.font == layout::Font::Bold) {
            widget->setFont(bold);
        }
        // Each box's label stands before it in the table.
        if (!control.labelled_by.empty()) {
            widget->setAccessibleName(text_of(control.accessible_name));
            // The lookup finds only labels already created and named, and its result is used at
            // once, so labelled_by must name an earlier Label row.
            client->findChild<QLabel*>(text_of(control.labelled_by))->setBuddy(widget);
        }
    }
    // findChild matches both object name and widget type and gives null otherwise, so renaming a
    // table row or changing its Kind must be carried through to these lookups and the connects
    // below.
    quest = client->findChild<QPlainTextEdit*>(QStringLiteral("quest"));
    selected = client->findChild<QLineEdit*>(QStringLiteral("selected"));
    sav = client->findChild<QLineEdit*>(QStringLiteral("sav"));
    interp = client->findChild<QPlainTextEdit*>(QStringLiteral("interp"));
    which = client->findChild<QGroupBox*>(QStringLiteral("which"));
    interp->setAccessibleDescription(text_of(layout::kReadingDescription));

    connect(client->findChild<QPushButton*>(QStringLiteral("search")), &QPushButton::clicked, this,
            &MainWindow::search_Click);
    connect(client->findChild<QPushButton*>(QStringLiteral("sv")), &QPushButton::clicked, this,
            &MainWindow::sv_Click);
    // Has to follow the lookup of which, the parent of the option buttons.
    create_options();
}

// A box takes its caption as its starting text, which is how sav opens with "save.txt". The caller
// uses the result unchecked, so a new Kind needs its own case here.
QWidget* MainWindow::create_control(const layout::Control& control, QWidget* parent) {
    const QString caption = text_of(control.caption);
    switch (control.kind) {
        case layout::Kind::Label: {
            auto* label = new QLabel(caption, parent);
            // Stops Qt from guessing whether a caption is rich text and reading markup into it.
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            return label;
        }
        case layout::Kind::MultiLineBox: {
            QPlainTextEdit* box = multi_line_box(parent);
            box->setPlainText(caption);
            return box;
        }
        case layout::Kind::SingleLineBox:
            return new QLineEdit(caption, parent);
        case layout::Kind::CommandButton:
            return new WrappingButton(caption, parent);
        case layout::Kind::Frame:
            return new QGroupBox(caption, parent);
    }
    return nullptr;
}

void MainWindow::create_options() {
    std::vector<const layout::Option*> by_tab;
    for (const layout::Option& option : layout::kOptions) {
        by_tab.push_back(&option);
    }
    // Table order and tab order differ at the end: Index 6 has tab position 16 and Index 5 has 17,
    // so the buttons come out as 1, 2, 3, 4, 6, 5.
    std::ranges::sort(by_tab, {}, &layout::Option::tab_position);

    std::size_t position = 0;
    for (const layout::Option* option : by_tab) {
        auto* button = new QRadioButton(text_of(option->caption), which);
        // The buttons share one object name, so only the Index property tells them apart.
        button->setObjectName(QStringLiteral("op"));
        button->setProperty("Index", option->index);
        button->setGeometry(pixel_rect(option->place));
        button->installEventFilter(this);
        // Marking a button by mouse, Space or arrow key all come through here.
        connect(button, &QRadioButton::toggled, this, [this, index = option->index](bool on) {
            // Moving the mark toggles two buttons; the one losing it reports false and must not
            // set the category.
            if (on) {
                op_Click(index);
            }
        });
        op_in_tab_order[position++] = button;
    }
}

void MainWindow::set_tab_order() {
    std::vector<std::pair<int, QWidget*>> stops;
    for (const layout::Control& control : layout::kControls) {
        auto* widget = centralWidget()->findChild<QWidget*>(text_of(control.name));
        // Labels and the frame do not take focus by Tab, so they drop out of the chain although
        // they have tab positions.
        if (widget->focusPolicy() & Qt::TabFocus) {
            stops.emplace_back(control.tab_position, widget);
        }
    }
    std::ranges::sort(stops, {}, &std::pair<int, QWidget*>::first);
    QWidget* previous = stops.front().second;
    for (auto it = stops.begin() + 1; it != stops.end(); ++it) {
        // Each call puts the second widget right after the first, so the chain has to be linked
        // from front to back.
        setTabOrder(previous, it->second);
        previous = it->second;
    }
    // The options can simply follow, since the layout header asserts that their tab positions lie
    // above those of the other controls.
    for (QRadioButton* button : op_in_tab_order) {
        setTabOrder(previous, button);
        previous = button;
    }
}

// Arrow keys in the option group mark the next or previous button in tab
// order, wrapping around, as the native group does.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QMainWindow::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    int step = 0;
    if (key == Qt::Key_Down || key == Qt::Key_Right) {
        step = 1;
    } else if (key == Qt::Key_Up || key == Qt::Key_Left) {
        step = -1;
    }
    const auto current = std::ranges::find(op_in_tab_order, watched);
    if (step == 0 || current == op_in_tab_order.end()) {
        return QMainWindow::eventFilter(watched, event);
    }
    const int count = static_cast<int>(op_in_tab_order.size());
    const int position = static_cast<int>(current - op_in_tab_order.begin());
    // Adding count keeps the left side of % from going negative: from position 0 a step of -1
    // gives (0 - 1 + 6) % 6 = 5, and from 5 a step of 1 gives 12 % 6 = 0.
    QRadioButton* next = op_in_tab_order[(position + step + count) % count];
    next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Fires toggled, so the arrow keys reach op_Click without a call of their own.
    next->setChecked(true);
    // Consumes the key, or the button's own arrow handling would run as well.
    return true;
}

void MainWindow::open() {
    place_filling_the_screen(*this);
    quest->setFocus();
}

// Index counts from 1, so 5 selects kCategories[4]; it must lie within 1 to 6, as the values from
// kOptions do.
void MainWindow::op_Click(short Index) { current_category_ = kCategories[Index - 1]; }

// Before the first choice the composer receives an empty optional. Both boxes are overwritten,
// including any edits in interp.
void MainWindow::search_Click() {
    const Reading reading = compose_reading(draw_reference(), current_category_);
    selected->setText(QString::fromStdString(reading.name));
    interp->setPlainText(from_crlf(QString::fromStdString(reading.interpretation)));
}

void MainWindow::sv_Click() {
    // The byte arrays are named locals because the views passed to append_reading point into them
    // and need them alive during the call.
    const QByteArray question = to_crlf(quest->toPlainText()).toLocal8Bit();
    const QByteArray interpretation = to_crlf(interp->toPlainText()).toLocal8Bit();
    try {
        append_reading(file_path(sav->text()), std::string_view(question),
                       std::string_view(interpretation));
    } catch (const JournalError& error) {
        // The boxes are left untouched, so the user can change the file name and save again.
        MessageBox::show(this, windowTitle(), QString::fromLocal8Bit(error.what()),
                         QMessageBox::Warning);
    }
}

void MainWindow::wh_Click() {
    MessageBox::show(this, messages::what_is_this_title(), messages::what_is_this_text());
}

void MainWindow::reg_Click() {
    MessageBox::show(this, messages::register_title(), messages::register_text());
}

}  // namespace veldrim
