#include "ui/qt/message_box.h"

#include <QPushButton>

#include "ui/qt/title_bar.h"

namespace veldrim {

namespace {
MessageBox::Answer answer_instead;
}

void MessageBox::show(QWidget* parent, const QString& title, const QString& text,
                      QMessageBox::Icon icon) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    // A title bar with the close button only, as the main window's. Set after
    // the modality, whose setting drops the customizing flag.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    draw_own_title_bar_where_needed(box);
    box.setTextFormat(Qt::PlainText);
    // The style would put its check mark on the button.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    if (answer_instead) {
        answer_instead(box);
    } else {
        box.exec();
    }
}

void MessageBox::set_answer(Answer answer) { answer_instead = std::move(answer); }

}  // namespace veldrim
