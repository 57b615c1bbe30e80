// Every message box of the program goes through here: one place that builds
// them alike, and one seam through which tests answer them without blocking.
#pragma once

#include <QMessageBox>
#include <functional>

namespace veldrim {

class MessageBox {
  public:
    // Shows a modal box with only an OK button and returns once it is dismissed.
    static void show(QWidget* parent, const QString& title, const QString& text,
                     QMessageBox::Icon icon = QMessageBox::NoIcon);

    // While set, a box is handed to `answer` instead of being run.
    using Answer = std::function<void(QMessageBox&)>;
    static void set_answer(Answer answer);
};

}  // namespace veldrim
