// The control IDs of the window's controls and menu commands, by which the
// window tells their WM_COMMAND apart and a test finds them by table name.
// None is IDOK or IDCANCEL, which the dialog manager sends for Enter and Esc.
#pragma once

#include "ui/control_layout.h"

namespace veldrim::win32 {

inline constexpr int kFirstControlId = 100;
inline constexpr int kFirstOptionId = 200;  // plus Index
inline constexpr int kFirstMenuId = 300;

// The ID of a row of layout::kControls.
constexpr int control_id(const layout::Control& control) {
    return kFirstControlId + static_cast<int>(&control - layout::kControls.data());
}

constexpr int option_id(short index) { return kFirstOptionId + index; }

constexpr int menu_id(std::size_t position) { return kFirstMenuId + static_cast<int>(position); }

}  // namespace veldrim::win32
