// Prints what scripts/window-facts.sh must hold of the real window, built as
// the program builds it: its caption, the controls Tab walks through (the
// option group as `op`), one line each, then a line "place NAME LEFT TOP
// WIDTH HEIGHT" for each control a script clicks, in pixels of the window at
// the usual density, by name (the option buttons by category, the menu
// commands too, and `client` for the area below the menu bar), sorted.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QRadioButton>
#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/control_layout.h"
#include "ui/qt/main_window.h"
#include "ui/qt/quiet_style.h"

using namespace veldrim;

namespace {

std::string place_of(const QRect& rect) {
    return std::to_string(rect.left()) + ' ' + std::to_string(rect.top()) + ' ' +
           std::to_string(rect.width()) + ' ' + std::to_string(rect.height());
}

std::string place_in(const MainWindow& window, const QWidget& widget) {
    return place_of(QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size()));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(new QuietStyle);
    MainWindow window;
    window.show();

    std::vector<std::pair<int, std::string_view>> walk;
    std::map<std::string, std::string> places;
    for (const layout::Control& control : layout::kControls) {
        if (control.kind != layout::Kind::Label && control.kind != layout::Kind::Frame) {
            walk.emplace_back(control.tab_position, control.name);
            places[std::string(control.name)] =
                place_in(window, *window.findChild<QWidget*>(QString::fromUtf8(control.name)));
        }
    }
    // Tab enters the group once, wherever its first button stands.
    walk.emplace_back(
        std::ranges::min(layout::kOptions, {}, &layout::Option::tab_position).tab_position, "op");
    std::ranges::sort(walk);
    for (const QRadioButton* button : window.findChildren<QRadioButton*>()) {
        places[button->text().toStdString()] = place_in(window, *button);
    }
    for (QAction* action : window.menuBar()->actions()) {
        places[action->objectName().toStdString()] = place_of(QRect(
            window.menuBar()->mapTo(&window, window.menuBar()->actionGeometry(action).topLeft()),
            window.menuBar()->actionGeometry(action).size()));
    }
    places["client"] = place_in(window, *window.centralWidget());

    std::cout << window.windowTitle().toStdString() << '\n';
    for (std::size_t i = 0; i < walk.size(); ++i) {
        std::cout << (i ? " " : "") << walk[i].second;
    }
    std::cout << '\n';
    for (const auto& [name, place] : places) {
        std::cout << "place " << name << ' ' << place << '\n';
    }
}
