// On X11 the manager announces the states it holds a window in through the
// window's _NET_WM_STATE property.
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "ui/qt/window_manager_state.h"

namespace veldrim {

namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name) {
    ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.data()),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The atoms of the maximized state, looked up once: the program has one
// connection, and an atom never changes on it.
struct StateAtoms {
    xcb_atom_t state, vertical, horizontal;
};

const StateAtoms& state_atoms(xcb_connection_t* connection) {
    static const StateAtoms atoms{atom(connection, "_NET_WM_STATE"),
                                  atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT"),
                                  atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ")};
    return atoms;
}

// The connection of the xcb platform; none for the offscreen one, which may
// keep a connection of its own to draw with.
xcb_connection_t* x11_connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

bool has_window_manager() { return x11_connection() != nullptr; }

bool manager_maximized(const QWidget& window) {
    xcb_connection_t* connection = x11_connection();
    if (!connection) {
        return qt_maximized(window);  // offscreen
    }
    const StateAtoms& atoms = state_atoms(connection);
    ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), atoms.state,
                             XCB_ATOM_ATOM, 0, 64),
            nullptr),
        &std::free);
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    const auto holds = [&](xcb_atom_t wanted) {
        return std::find(states, states + count, wanted) != states + count;
    };
    return holds(atoms.vertical) && holds(atoms.horizontal);
}

}  // namespace veldrim
