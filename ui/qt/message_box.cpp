#include "ui/qt/message_box.h"

namespace veldrim {

namespace {
MessageBox::Answer answer_instead;
}

void MessageBox::show(QWidget* parent, const QString& title, const QString& text,
                      QMessageBox::Icon icon) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    if (answer_instead) {
        answer_instead(box);
    } else {
        box.exec();
    }
}

void MessageBox::set_answer(Answer answer) { answer_instead = std::move(answer); }

}  // namespace veldrim
