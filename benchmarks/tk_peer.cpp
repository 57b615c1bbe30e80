// Writes, to standard output, a Python program that shows the window a user
// might build with Tk instead: the same caption, the menu bar of two
// commands and the same controls at the same places, maximized, with the
// focus in the question box. A peer for the start-up benchmark, built from
// the same tables as the program's window.
#include <cstdio>
#include <string>
#include <string_view>

#include "ui/control_layout.h"
#include "ui/texts.h"

namespace {

using namespace veldrim;

// A Python string literal of `text`.
std::string quoted(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "'";
}

// Tk underlines one letter of a menu entry where Windows marks it with &.
std::string menu_entry(std::string_view caption) {
    const std::size_t mark = caption.find('&');
    std::string label(caption);
    label.erase(mark, 1);
    return "label=" + quoted(label) + ", underline=" + std::to_string(mark);
}

const char* widget_of(layout::Kind kind) {
    switch (kind) {
        case layout::Kind::Label:
            return "tk.Label(root, anchor='nw', justify='left', wraplength=w";
        case layout::Kind::MultiLineBox:
            return "tk.Text(root, wrap='word'";
        case layout::Kind::SingleLineBox:
            return "tk.Entry(root";
        case layout::Kind::CommandButton:
            return "tk.Button(root, wraplength=w";
        case layout::Kind::Frame:
            return "tk.LabelFrame(root";
    }
    return "";
}

}  // namespace

int main() {
    using layout::pixels;
    std::printf("import tkinter as tk\nroot = tk.Tk()\nroot.title(%s)\n",
                quoted(texts::kCaption).c_str());
    std::printf("root.geometry('%dx%d')\n", pixels(layout::kClientWidth),
                pixels(layout::kClientHeight));
    std::printf("bar = tk.Menu(root)\n");
    for (const layout::MenuCommand& command : layout::kMenuCommands) {
        std::printf("bar.add_command(%s)\n", menu_entry(command.caption).c_str());
    }
    std::printf("root.config(menu=bar)\nbold = ('%.*s', -%d, 'bold')\nfocus = None\n",
                static_cast<int>(layout::kBoldFallbackFace.size()),
                layout::kBoldFallbackFace.data(), static_cast<int>(layout::kBoldPointSize * 4 / 3));
    for (const layout::Control& control : layout::kControls) {
        const auto [left, top, width, height] = control.place;
        std::printf("w = %d\nc = %s", pixels(width), widget_of(control.kind));
        if (control.kind != layout::Kind::MultiLineBox &&
            control.kind != layout::Kind::SingleLineBox) {
            std::printf(", text=%s", quoted(control.caption).c_str());
        }
        if (control.font == layout::Font::Bold) {
            std::printf(", font=bold");
        }
        std::printf(")\nc.place(x=%d, y=%d, width=w, height=%d)\n", pixels(left), pixels(top),
                    pixels(height));
        if (control.kind == layout::Kind::SingleLineBox && !control.caption.empty()) {
            std::printf("c.insert(0, %s)\n", quoted(control.caption).c_str());
        }
        if (control.name == "quest") {
            std::printf("focus = c\n");
        }
        if (control.kind == layout::Kind::Frame) {
            std::printf("frame = c\n");
        }
    }
    std::printf("category = tk.IntVar(value=0)\n");
    for (const layout::Option& option : layout::kOptions) {
        const auto [left, top, width, height] = option.place;
        std::printf(
            "tk.Radiobutton(root, text=%s, variable=category, value=%d, anchor='w')"
            ".place(in_=frame, x=%d, y=%d, width=%d, height=%d, bordermode='outside')\n",
            quoted(option.caption).c_str(), option.index, pixels(left), pixels(top), pixels(width),
            pixels(height));
    }
    std::printf("root.attributes('-zoomed', True)\nfocus.focus_set()\nroot.mainloop()\n");
}
