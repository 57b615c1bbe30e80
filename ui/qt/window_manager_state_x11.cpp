// On X11 the manager announces the states it holds a window in through the
// window's _NET_WM_STATE property.
#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "ui/qt/window_manager_state.h"

namespace veldrim {

namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The atoms this file asks about, looked up once: the program has one
// connection, and an atom never changes on it. All are asked for before any
// answer is waited for, which costs one round trip to the server.
struct Atoms {
    xcb_atom_t supported, request_extents, extents, state, vertical, horizontal;
};

const Atoms& atoms(xcb_connection_t* connection) {
    static const Atoms atoms = [connection] {
        constexpr std::array<std::string_view, 6> names = {
            "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",   "_NET_FRAME_EXTENTS",
            "_NET_WM_STATE",  "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"};
        std::array<xcb_intern_atom_cookie_t, names.size()> asked{};
        std::ranges::transform(names, asked.begin(), [connection](std::string_view name) {
            return xcb_intern_atom(connection, 0, name.size(), name.data());
        });
        std::array<xcb_atom_t, names.size()> found{};
        std::ranges::transform(asked, found.begin(), [connection](xcb_intern_atom_cookie_t cookie) {
            ReplyPtr<xcb_intern_atom_reply_t> reply(
                xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
            return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        });
        return Atoms{found[0], found[1], found[2], found[3], found[4], found[5]};
    }();
    return atoms;
}

// The 32-bit values a property's answer holds; none where it holds others.
std::vector<uint32_t> values_of(const xcb_get_property_reply_t& reply) {
    if (reply.format != 32) {
        return {};
    }
    const auto* first = static_cast<const uint32_t*>(xcb_get_property_value(&reply));
    return {first, first + xcb_get_property_value_length(&reply) / 4};
}

// The 32-bit values of `property` on `window`, of `type`.
std::vector<uint32_t> values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                             xcb_atom_t type) {
    ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr),
        &std::free);
    return reply ? values_of(*reply) : std::vector<uint32_t>{};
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

// The states announced on the program's windows, each asked for as soon as
// the server tells of a change to it and read only once wanted, by when the
// answer has come. Asked for only when wanted, it would wait behind whatever
// the server is busy with then: just after the first frame, that frame and
// the manager's work on the window. The answer is the state as of the
// changes the program has taken in so far; any later one comes in with its
// own notice, and with Qt's own event for it after.
class StateWatch : public QAbstractNativeEventFilter {
  public:
    static StateWatch& of(xcb_connection_t* connection) {
        static StateWatch watch(connection);
        return watch;
    }

    // A window wanted before any change to its state was told of is asked
    // about then.
    std::vector<uint32_t> states(xcb_window_t window) {
        Window& watched = watched_window(window);
        if (!watched.asked && !watched.states) {
            ask(watched);
        }
        if (watched.asked) {
            watched.states = states_answered(*watched.asked);
            watched.asked.reset();
        }
        return *watched.states;
    }

    // The server told of a change to the state of `window`. Another filter
    // that reads the state as the notice comes in tells of it first, as the
    // filters' order is not this file's to choose; told twice, the state is
    // asked for twice.
    void changed(xcb_window_t window) { ask(watched_window(window)); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & ~0x80) {
            case XCB_PROPERTY_NOTIFY: {
                const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
                if (change->atom == state_) {
                    changed(change->window);
                }
                break;
            }
            case XCB_DESTROY_NOTIFY:
                forget(static_cast<const xcb_destroy_notify_event_t*>(message)->window);
                break;
            default:
                break;
        }
        return false;
    }

  private:
    struct Window {
        xcb_window_t id;
        std::optional<xcb_get_property_cookie_t> asked;
        std::optional<std::vector<uint32_t>> states;
    };

    explicit StateWatch(xcb_connection_t* connection)
        : connection_(connection), state_(atoms(connection).state) {
        QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
    }

    Window& watched_window(xcb_window_t id) {
        const auto found = std::ranges::find(windows_, id, &Window::id);
        return found != windows_.end() ? *found : windows_.emplace_back(Window{id, {}, {}});
    }

    void ask(Window& window) {
        if (window.asked) {
            xcb_discard_reply(connection_, window.asked->sequence);
        }
        window.asked = xcb_get_property(connection_, 0, window.id, state_, XCB_ATOM_ATOM, 0, 1024);
        xcb_flush(connection_);
    }

    std::vector<uint32_t> states_answered(xcb_get_property_cookie_t asked) {
        ReplyPtr<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection_, asked, nullptr), &std::free);
        return reply ? values_of(*reply) : std::vector<uint32_t>{};
    }

    void forget(xcb_window_t id) {
        const auto found = std::ranges::find(windows_, id, &Window::id);
        if (found != windows_.end()) {
            if (found->asked) {
                xcb_discard_reply(connection_, found->asked->sequence);
            }
            windows_.erase(found);
        }
    }

    xcb_connection_t* connection_;
    xcb_atom_t state_;
    std::vector<Window> windows_;
};

}  // namespace

std::optional<QMargins> frame_to_come(const QWidget& window) {
    xcb_connection_t* connection = x11_connection();
    if (!connection) {
        return std::nullopt;
    }
    // Its states are followed from before it shows.
    StateWatch::of(connection);
    const Atoms& names = atoms(connection);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::vector<uint32_t> supported =
        values(connection, root, names.supported, XCB_ATOM_ATOM);
    if (std::ranges::find(supported, names.request_extents) == supported.end()) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = names.request_extents;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    // Managers answer within a millisecond or two; one that does not is not
    // waited for longer than a frame.
    using Clock = std::chrono::steady_clock;
    const auto give_up = Clock::now() + std::chrono::milliseconds(15);
    do {
        const std::vector<uint32_t> extents =
            values(connection, id, names.extents, XCB_ATOM_CARDINAL);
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
    const Atoms& names = atoms(connection);
    const std::vector<uint32_t> states =
        StateWatch::of(connection).states(static_cast<xcb_window_t>(window.winId()));
    const auto holds = [&](xcb_atom_t wanted) {
        return std::ranges::find(states, wanted) != states.end();
    };
    return holds(names.vertical) && holds(names.horizontal);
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
                } else if (step == Step::State && notify->atom == atoms(x11_connection()).state) {
                    StateWatch::of(x11_connection()).changed(id);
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
