/*
 * Builds the window from the layout tables and carries text between its widgets and the shared
 * handlers. The constructor makes the menu bar, then the controls, then the option buttons inside
 * their frame. Clicks, menu commands and newly marked options run a handler; the handlers are
 * built on this window, which offers them text, set_text and show_message. Boxes are found by
 * object name, so the names set while building must agree with the tables, and no box can be
 * reached before the controls are made.
 */
#include "ui/qt/main_window.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <algorithm>
#include <limits>

#include "ui/qt/announcement.h"
#include "ui/qt/captioned_frame.h"
#include "ui/qt/default_font.h"
#include "ui/qt/message_box.h"
#include "ui/qt/multi_line_box.h"
#include "ui/qt/option_button_style.h"
#include "ui/qt/sun_icon.h"
#include "ui/qt/text_conversion.h"
#include "ui/qt/visible_edges_style.h"
#include "ui/qt/window_frame.h"
#include "ui/qt/window_placement.h"
#include "ui/qt/wrapping_button.h"
#include "ui/texts.h"

namespace veldrim {

namespace {

// Uses the same unit conversion as the client's minimum size, so the controls and the area that
// holds them keep one scale.
QRect pixel_rect(const layout::Rect& r) {
    using layout::pixels;
    return {pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height)};
}

QFont bold_font() {
    // Naming a face the system lacks costs a search for its stand-ins on every
    // font load, so the fallback is named alone when the face is missing.
    const QString face = qt_text(layout::kBoldFace);
    const QString fallback = qt_text(layout::kBoldFallbackFace);
    QFont font(QFontDatabase::hasFamily(face) ? QStringList{face, fallback}
                                              : QStringList{fallback});
    // Guides Qt's choice of a substitute should the fallback be missing too.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(layout::kBoldPointSize);
    font.setBold(true);
    return font;
}

}  // namespace

MainWindow::MainWindow() {
    setObjectName(QStringLiteral("veldrim"));
    setWindowTitle(qt_text(texts::kCaption));
    setWindowIcon(sun_icon());
    give_close_only_frame(*this, Qt::Window);
    create_menu_bar();
    // Widgets take the focus by Tab in the order they are made: the table's
    // rows are in tab order, and the option buttons come last, in theirs.
    create_controls();
}

void MainWindow::create_menu_bar() {
    QMenuBar* bar = menuBar();
    // Keeps the bar inside the window on desktops that would otherwise move it to a global one.
    bar->setNativeMenuBar(false);
    for (const layout::MenuCommand& command : layout::kMenuCommands) {
        QAction* action = bar->addAction(qt_text(command.caption));
        action->setObjectName(qt_text(command.name));
        // Queued, so that the menu bar has finished with the event (and an
        // accessibility client has its answer) before a modal box opens.
        connect(
            action, &QAction::triggered, this,
            [this, handler = command.click] { handlers_.run(handler); }, Qt::QueuedConnection);
    }
}

void MainWindow::create_controls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The controls have fixed places and no layout manager, so the client must not shrink below
    // the area the table fills.
    client->setMinimumSize(layout::pixels(layout::kClientWidth),
                           layout::pixels(layout::kClientHeight));
    // Has to come before the call to box() further down, which searches from the central widget.
    setCentralWidget(scrolled_where_cut(client));

    const QFont bold = bold_font();
    auto* box_style = new VisibleEdgesStyle;
    // QWidget::setStyle does not take ownership, so the window owns the one style that the boxes
    // share.
    box_style->setParent(this);
    for (const layout::Control& control : layout::kControls) {
        QWidget* widget = create_control(control, client);
        widget->setObjectName(qt_text(control.name));
        widget->setGeometry(pixel_rect(control.place));
        if (layout::is_box(control.kind)) {
            widget->installEventFilter(&no_alt_typing_);
            widget->setStyle(box_style);
        }
        // Bold rows keep the bold font's own size; of the rest, only single-line boxes are fitted
        // here. The frame waits until its option buttons exist.
        if (control.font == layout::Font::Bold) {
            widget->setFont(bold);
        } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            fit_line_font(*line);
        }
        // Each box's label stands before it in the table.
        if (!control.labelled_by.empty()) {
            widget->setAccessibleName(qt_text(control.accessible_name));
            // The table's order matters here: findChild gives null for a label not made yet. As
            // buddy, the box gets the focus when the label's access key is pressed.
            client->findChild<QLabel*>(qt_text(control.labelled_by))->setBuddy(widget);
        }
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            connect(button, &QPushButton::clicked, this,
                    [this, handler = control.click] { handlers_.run(handler); });
        }
    }
    box(layout::Box::interp)->setAccessibleDescription(qt_text(layout::kReadingDescription));
    auto* which = client->findChild<CaptionedFrame*>(QStringLiteral("which"));
    create_options(which);
    fit_frame_font(*which);
    announcement_ = new Announcement(client);
}

// Makes the bare widget with its caption, owned by `parent`; the name, place, style, font and
// connections are added by create_controls.
QWidget* MainWindow::create_control(const layout::Control& control, QWidget* parent) {
    const QString caption = qt_text(control.caption);
    switch (control.kind) {
        case layout::Kind::Label: {
            auto* label = new QLabel(caption, parent);
            // Left to itself, QLabel guesses the format and would render a caption that looks like
            // markup as rich text.
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            return label;
        }
        case layout::Kind::MultiLineBox: {
            auto* box = new MultiLineBox(parent);
            box->setPlainText(caption);
            return box;
        }
        case layout::Kind::SingleLineBox: {
            auto* line = new QLineEdit(parent);
            // No limit of its own beyond what the widget can hold.
            line->setMaxLength(std::numeric_limits<int>::max());
            // Set after the limit is raised, because setText cuts the text to the limit in force,
            // 32767 characters by default.
            line->setText(caption);
            return line;
        }
        case layout::Kind::CommandButton:
            return new WrappingButton(caption, parent);
        case layout::Kind::Frame:
            return new CaptionedFrame(caption, parent);
    }
    // Reached only for a kind without a case above. With no default in the switch, compilers can
    // warn when an enumerator is left out.
    return nullptr;
}

void MainWindow::create_options(QGroupBox* which) {
    auto* style = new OptionButtonStyle;
    style->setParent(this);
    std::size_t position = 0;
    for (const layout::Option* option : layout::in_tab_order(layout::kOptions)) {
        auto* button = new QRadioButton(qt_text(option->caption), which);
        // The buttons share one object name; the Index property tells them apart.
        button->setObjectName(QStringLiteral("op"));
        button->setProperty("Index", option->index);
        button->setGeometry(pixel_rect(option->place));
        button->setStyle(style);
        button->installEventFilter(this);
        // Marking a button by mouse, Space or arrow key all come through here.
        connect(button, &QRadioButton::toggled, this, [this, index = option->index](bool on) {
            // Moving the mark toggles two buttons, the old one off and the new one on; only the
            // second counts as a click.
            if (on) {
                handlers_.op_Click(index);
            }
        });
        op_in_tab_order[position++] = button;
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
    // Looks the button up by address; an object that is not an option button, like a key that is
    // not an arrow, falls through to the base class.
    const auto current = std::ranges::find(op_in_tab_order, watched);
    if (step == 0 || current == op_in_tab_order.end()) {
        return QMainWindow::eventFilter(watched, event);
    }
    const int count = static_cast<int>(op_in_tab_order.size());
    const int position = static_cast<int>(current - op_in_tab_order.begin());
    // Adding count keeps the remainder from going negative. With 5 buttons, a step back from
    // position 0 gives (0 - 1 + 5) % 5 = 4, the last; a step on from 4 gives 10 % 5 = 0.
    QRadioButton* next = op_in_tab_order[(position + step + count) % count];
    next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Emits toggled, so op_Click runs from here if the button was not marked already, after the
    // focus has been asked to move.
    next->setChecked(true);
    // Stops the event here; otherwise the button's own arrow handling would act on the same key
    // press.
    return true;
}

void MainWindow::open() {
    place_filling_the_screen(*this);
    box(layout::Box::quest)->setFocus();
}

// Searches by name on each call and gives null if no widget has it, so a box renamed in the table
// must be renamed in box_name too.
QWidget* MainWindow::box(layout::Box box) const {
    return centralWidget()->findChild<QWidget*>(qt_text(layout::box_name(box)));
}

std::string MainWindow::text(layout::Box which) const {
    QWidget* widget = box(which);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        return shared_text(line->text());
    }
    // The cast relies on each box that is not a QLineEdit being a MultiLineBox, as create_control
    // makes them; set_text does the same. Line breaks come out as CR LF.
    return shared_lines(*static_cast<MultiLineBox*>(widget)->document());
}

void MainWindow::set_text(layout::Box which, std::string_view text) {
    QWidget* widget = box(which);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setText(qt_text(text));
        // A new reference comes with a press of SEARCH, which keeps the focus.
        if (which == layout::Box::selected) {
            announcement_->say(line->text());
        }
    } else {
        // Replaces the whole text, which also clears the undo history and puts the caret back at
        // the start.
        static_cast<MultiLineBox*>(widget)->setPlainText(qt_text(text));
    }
}

void MainWindow::show_message(const Message& message) {
    MessageBox::show(
        this, qt_text(message.title), qt_text(message.text),
        message.kind == Message::Kind::Warning ? QMessageBox::Warning : QMessageBox::NoIcon);
}

}  // namespace veldrim
