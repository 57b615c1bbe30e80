// A push button whose caption is centred and wrapped at word boundaries,
// which QPushButton does not do by itself, and which Enter presses while it
// has the focus, as Space does.
#pragma once

#include <QPushButton>

namespace veldrim {

class WrappingButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace veldrim
