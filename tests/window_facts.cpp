// Prints the window's caption and the controls Tab walks through (the option
// group as `op`), one line each, as scripts/window-facts.sh must hold them.
#include <algorithm>
#include <iostream>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/control_layout.h"
#include "ui/texts.h"

using namespace veldrim;

int main() {
    std::vector<std::pair<int, std::string_view>> walk;
    for (const layout::Control& control : layout::kControls) {
        if (control.kind != layout::Kind::Label && control.kind != layout::Kind::Frame) {
            walk.emplace_back(control.tab_position, control.name);
        }
    }
    // Tab enters the group once, wherever its first button stands.
    walk.emplace_back(
        std::ranges::min(layout::kOptions, {}, &layout::Option::tab_position).tab_position, "op");
    std::ranges::sort(walk);
    std::cout << texts::kCaption << '\n';
    for (std::size_t i = 0; i < walk.size(); ++i) {
        std::cout << (i ? " " : "") << walk[i].second;
    }
    std::cout << '\n';
}
