// The program's one window: its controls, menu commands and their handlers.
#pragma once

#include <QMainWindow>
#include <array>
#include <optional>
#include <string_view>

#include "ui/control_layout.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace veldrim {

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow();

    // Shows the window as the program starts it: filling the screen, with
    // the focus in the question box.
    void open();

    // The category last chosen, or none before the first choice.
    std::optional<std::string_view> current_category() const { return current_category_; }

  public slots:
    void op_Click(short Index);
    void search_Click();
    void sv_Click();
    void wh_Click();
    void reg_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void create_menu_bar();
    void create_controls();
    QWidget* create_control(const layout::Control& control, QWidget* parent);
    void create_options();
    void set_tab_order();

    // The boxes the handlers read and write, and the option group's frame.
    QPlainTextEdit* quest = nullptr;
    QLineEdit* selected = nullptr;
    QLineEdit* sav = nullptr;
    QPlainTextEdit* interp = nullptr;
    QGroupBox* which = nullptr;
    // The option buttons in tab order, which is also the order arrow keys take.
    std::array<QRadioButton*, layout::kOptions.size()> op_in_tab_order{};

    std::optional<std::string_view> current_category_;
};

}  // namespace veldrim
