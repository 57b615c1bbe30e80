// The program's one window on Qt: its controls and menu commands, built from
// the shared tables, with their Click events wired to the shared handlers.
#pragma once

#include <QMainWindow>
#include <array>

#include "ui/control_layout.h"
#include "ui/handlers.h"
#include "ui/qt/no_alt_typing.h"
#include "ui/window_face.h"

class QGroupBox;
class QRadioButton;

namespace veldrim {

class Announcement;

class MainWindow : public QMainWindow, public WindowFace {
    Q_OBJECT
  public:
    MainWindow();

    // Shows the window as the program starts it: filling the screen, with
    // the focus in the question box.
    void open();

    Handlers& handlers() { return handlers_; }

    std::string text(layout::Box box) const override;
    void set_text(layout::Box box, std::string_view text) override;
    void show_message(const Message& message) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void create_menu_bar();
    void create_controls();
    QWidget* create_control(const layout::Control& control, QWidget* parent);
    void create_options(QGroupBox* which);
    QWidget* box(layout::Box box) const;

    Handlers handlers_{*this};
    Announcement* announcement_ = nullptr;
    NoAltTyping no_alt_typing_;
    // The option buttons in tab order, which is also the order arrow keys take.
    std::array<QRadioButton*, layout::kOptions.size()> op_in_tab_order{};
};

}  // namespace veldrim
