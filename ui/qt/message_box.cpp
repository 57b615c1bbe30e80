#include "ui/qt/message_box.h"

#include <QPushButton>

#include "ui/qt/window_frame.h"

namespace veldrim {

namespace {
MessageBox::Answer answer_instead;
}

void MessageBox::show(QWidget* parent, const QString& title, const QString& text,
                      QMessageBox::Icon icon) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    // The main window's frame. Given after the modality, whose setting drops
    // the customizing flag.
    give_close_only_frame(box, Qt::Dialog);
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
