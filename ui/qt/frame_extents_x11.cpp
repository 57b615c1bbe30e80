// On X11 a window manager that supports _NET_REQUEST_FRAME_EXTENTS sets
// _NET_FRAME_EXTENTS on a window before it is mapped, when asked.
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>

#include "ui/qt/frame_extents.h"

namespace veldrim {

namespace {

// xcb hands out replies as malloc'd memory that the caller must free. The deleter is a plain
// function pointer, so each ReplyPtr below is given &std::free.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Waits for the server's reply on each call. The 0 asks the server to make the atom if nobody has
// yet, so XCB_ATOM_NONE comes back only when the request fails.
xcb_atom_t atom(xcb_connection_t* connection, std::string_view name) {
    ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.data()),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Read from the setup data that came with the connection, so it costs no round trip; it is the
// root of the first screen listed.
xcb_window_t root_of(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Whether the running window manager answers frame requests. Asked once:
// both the request and the reading of its answer need to know.
bool manager_answers_frame_requests(xcb_connection_t* connection) {
    // The first call fixes the answer for the life of the process; a manager started later is not
    // asked.
    static const bool answers = [connection] {
        const xcb_atom_t supported = atom(connection, "_NET_SUPPORTED");
        ReplyPtr<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, root_of(connection), supported,
                                                    XCB_ATOM_ATOM, 0, 4096),
                                   nullptr),
            &std::free);
        // A property that is not set comes back with format 0, so a root without the list counts
        // as no support.
        if (!reply || reply->format != 32) {
            return false;
        }
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        // The length is in bytes and an atom takes four: 240 bytes are 60 atoms.
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        const xcb_atom_t wanted = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
        return std::find(atoms, atoms + count, wanted) != atoms + count;
    }();
    return answers;
}

// Gives nothing while the property is unset, which the caller takes as "not answered yet" and
// tries again.
std::optional<QMargins> read_frame_extents(xcb_connection_t* connection, xcb_window_t window,
                                           xcb_atom_t extents) {
    ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
            nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
        return std::nullopt;
    }
    // QMargins takes left, top, right, bottom, so the third value goes second: 1, 2, 30, 4 become
    // left 1, top 30, right 2, bottom 4.
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // left, right, top, bottom
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

// Null when Qt runs on another platform plugin, such as Wayland's; the request is then skipped and
// the answer is no margins.
xcb_connection_t* x11_connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

void request_frame_extents(QWidget& window) {
    xcb_connection_t* connection = x11_connection();
    if (!connection || !manager_answers_frame_requests(connection)) {
        return;
    }
    // winId() makes the native window if there is none yet, so there is an id to ask about before
    // the window is shown.
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The frame depends on the state the window will be shown in: a manager
    // draws no borders around a maximized window, for one.
    if (window.windowState() & Qt::WindowMaximized) {
        const xcb_atom_t state[] = {atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT"),
                                    atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ")};
        // The property can be written directly because the window is not mapped yet; once it is,
        // state changes are asked of the manager by message.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id,
                            atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, state);
    }

    xcb_client_message_event_t message;
    // The event is sent as it lies in memory, so the data fields this request does not use have to
    // be zero.
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    // Sent to the root with the two substructure masks, since that is where a window manager
    // listens for such messages.
    xcb_send_event(connection, 0, root_of(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // xcb only queues requests; without the flush the manager might not see this one until
    // something else is sent.
    xcb_flush(connection);
}

QMargins requested_frame_extents(QWidget& window) {
    xcb_connection_t* connection = x11_connection();
    if (!connection || !manager_answers_frame_requests(connection)) {
        return {};
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    // The manager answers by setting a property; give it a moment.
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 250ms;
    // The property is read before the first sleep, so an answer that is already there costs no
    // wait.
    do {
        if (const auto margins = read_frame_extents(connection, id, extents)) {
            // The property counts device pixels. Rounding up keeps the frame from being taken as
            // too small: 37 at a ratio of 1.5 is 24.67, so 25.
            const qreal ratio = window.devicePixelRatioF();
            const auto logical = [ratio](int native) { return int(std::ceil(native / ratio)); };
            return {logical(margins->left()), logical(margins->top()), logical(margins->right()),
                    logical(margins->bottom())};
        }
        std::this_thread::sleep_for(1ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

}  // namespace veldrim
