// On X11 the manager announces the states it holds a window in through the
// window's _NET_WM_STATE property.
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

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

// The atoms of asking for the frame to come, looked up once.
struct FrameAtoms {
    xcb_atom_t supported, request, extents;
};

const FrameAtoms& frame_atoms(xcb_connection_t* connection) {
    static const FrameAtoms atoms{atom(connection, "_NET_SUPPORTED"),
                                  atom(connection, "_NET_REQUEST_FRAME_EXTENTS"),
                                  atom(connection, "_NET_FRAME_EXTENTS")};
    return atoms;
}

// The 32-bit values of `property` on `window`, of `type`.
std::vector<uint32_t> values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                             xcb_atom_t type) {
    ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* first = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {first, first + xcb_get_property_value_length(reply.get()) / 4};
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

std::optional<QMargins> frame_to_come(const QWidget& window) {
    xcb_connection_t* connection = x11_connection();
    if (!connection) {
        return std::nullopt;
    }
    const FrameAtoms& atoms = frame_atoms(connection);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::vector<uint32_t> supported =
        values(connection, root, atoms.supported, XCB_ATOM_ATOM);
    if (std::ranges::find(supported, atoms.request) == supported.end()) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atoms.request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    // Managers answer within a millisecond or two; one that does not is not
    // waited for longer than a frame.
    using Clock = std::chrono::steady_clock;
    const auto give_up = Clock::now() + std::chrono::milliseconds(15);
    do {
        const std::vector<uint32_t> extents =
            values(connection, id, atoms.extents, XCB_ATOM_CARDINAL);
        if (extents.size() == 4) {  // left, right, top, bottom
            const qreal ratio = window.devicePixelRatioF();
            const auto logical = [ratio](uint32_t pixels) {
                return static_cast<int>(std::lround(pixels / ratio));
            };
            return QMargins(logical(extents[0]), logical(extents[2]), logical(extents[1]),
                            logical(extents[3]));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    } while (Clock::now() < give_up);
    return std::nullopt;
}

bool manager_maximized(const QWidget& window) {
    xcb_connection_t* connection = x11_connection();
    if (!connection) {
        return qt_maximized(window);  // offscreen
    }
    const StateAtoms& atoms = state_atoms(connection);
    const std::vector<uint32_t> states =
        values(connection, static_cast<xcb_window_t>(window.winId()), atoms.state, XCB_ATOM_ATOM);
    const auto holds = [&](xcb_atom_t wanted) {
        return std::ranges::find(states, wanted) != states.end();
    };
    return holds(atoms.vertical) && holds(atoms.horizontal);
}

// Follows the window's events in the order the X server made them: the echo
// of the hints written, then the first state announced, or the manager's
// reply to a request made after the hints, whichever comes first. Managers
// take requests in turn, so a state announced before that reply is their
// answer to the hints.
struct HintsAnswer::Watch : QAbstractNativeEventFilter {
    Watch(const QWidget& window, const std::function<void(bool)>& answered)
        : window(window), answered(answered) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (step == Step::Answered || type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
            case XCB_PROPERTY_NOTIFY: {
                const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                if (notify->window != id) {
                    break;
                }
                if (step == Step::Hints && notify->atom == XCB_ATOM_WM_NORMAL_HINTS) {
                    step = Step::State;
                } else if (step == Step::State &&
                           notify->atom == state_atoms(x11_connection()).state) {
                    answer(manager_maximized(window));
                }
                break;
            }
            case XCB_CONFIGURE_NOTIFY:
                if (step == Step::State &&
                    reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window == id) {
                    answer(true);  // the manager took the hints saying nothing
                }
                break;
            default:
                break;
        }
        return false;  // Qt follows the window's events as ever
    }

    void answer(bool maximized) {
        step = Step::Answered;
        answered(maximized);
    }

    enum class Step { Hints, State, Answered };
    const QWidget& window;
    const std::function<void(bool)>& answered;
    Step step = Step::Answered;
    xcb_window_t id = XCB_WINDOW_NONE;  // the window's, as it awaits
};

HintsAnswer::HintsAnswer(const QWidget& window, std::function<void(bool)> answered)
    : answered_(std::move(answered)) {
    if (x11_connection()) {
        watch_ = std::make_unique<Watch>(window, answered_);
        qApp->installNativeEventFilter(watch_.get());
    }
}

HintsAnswer::~HintsAnswer() {
    if (watch_) {
        qApp->removeNativeEventFilter(watch_.get());
    }
}

void HintsAnswer::await() {
    xcb_connection_t* connection = x11_connection();
    if (!watch_ || !connection) {
        answered_(true);
        return;
    }
    watch_->step = Watch::Step::Hints;
    watch_->id = static_cast<xcb_window_t>(watch_->window.winId());
    // A request that changes nothing, which a manager answers all the same
    // (with a ConfigureNotify of the window as it is), after the hints.
    const uint32_t border = 0;
    xcb_configure_window(connection, watch_->id, XCB_CONFIG_WINDOW_BORDER_WIDTH, &border);
    xcb_flush(connection);
}

}  // namespace veldrim
