/*
 * Gathers the X server's reports of drawing into a list of timed updates. The constructor
 * connects, asks for news of the root window's children and puts a damage object on the root;
 * until_quiet then runs the event loop and passes each event to Connection::handle, which keeps
 * the table of windows and appends the updates. Times are taken as events are handled, from the
 * clock that also sets the loop's deadline. A failed connection ends the process, so callers get
 * no error to check.
 */
#include "tests/screen_watch.h"

#include <poll.h>
#include <time.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace veldrim::screen {

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "screen watch: %s\n", what);
    std::exit(1);
}

}  // namespace

long long monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// The extension's event number is assigned by the server, so damage_event is known only after
// connecting and handle compares it at run time.
struct ScreenWatch::Connection {
    xcb_connection_t* x = nullptr;
    uint8_t damage_event = 0;
    xcb_damage_damage_t screen = 0;
    // The damage objects on the windows made on the root window, and whether
    // a manager has since taken each into a frame: those are the programs'.
    struct Watched {
        xcb_damage_damage_t damage;
        bool framed;
    };
    std::map<xcb_window_t, Watched> windows;

    void handle(const xcb_generic_event_t* event, std::vector<Update>& updates) {
        // The top bit marks an event sent by another client. Errors have type 0, which matches no
        // branch below.
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            // Window managers leave override-redirect windows, such as menus, without a frame, so
            // these would never count as framed.
            if (!created->override_redirect) {
                const xcb_damage_damage_t damage = xcb_generate_id(x);
                // The request is only queued here and goes out with the flush in until_quiet. At
                // this level each drawing is reported without the damage being subtracted first.
                xcb_damage_create(x, damage, created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                windows[created->window] = {damage, false};
            }
        } else if (type == XCB_REPARENT_NOTIFY) {
            const auto* moved = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            // Drawings before this moment are dropped. A manager's own frame may be in the table
            // too, but stays unreported unless it is itself reparented.
            if (const auto found = windows.find(moved->window); found != windows.end()) {
                found->second.framed = true;
            }
        } else if (type == damage_event) {
            const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
            // The area is relative to the root window, hence already in screen coordinates. One
            // drawing in a framed window can give both a Screen and a Window update.
            if (notify->damage == screen) {
                updates.push_back(
                    {monotonic_ns(),
                     Update::Where::Screen,
                     {notify->area.x, notify->area.y, notify->area.width, notify->area.height}});
                return;
            }
            const auto found = windows.find(notify->drawable);
            if (found != windows.end() && found->second.framed) {
                // A window's geometry is its place on the screen.
                updates.push_back({monotonic_ns(),
                                   Update::Where::Window,
                                   {notify->geometry.x, notify->geometry.y, notify->geometry.width,
                                    notify->geometry.height}});
            }
        }
    }
};

ScreenWatch::ScreenWatch() : connection_(std::make_unique<Connection>()) {
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    connection_->x = x;
    // xcb_connect returns an object even when it fails, so the error is asked for rather than a
    // null pointer.
    if (xcb_connection_has_error(x)) {
        fail("cannot connect to the X server");
    }
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(x, &xcb_damage_id);
    if (!extension || !extension->present) {
        fail("the X server has no DAMAGE extension");
    }
    connection_->damage_event = extension->first_event + XCB_DAMAGE_NOTIFY;
    // The extension requires the version to be negotiated before its other requests. The reply's
    // content is not needed.
    free(xcb_damage_query_version_reply(
        x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // Creation and reparenting of the root's direct children arrive through this mask, which
    // several clients may select, so it does not compete with the window manager.
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &events);
    // Each rectangle as drawn, so that nothing is merged away.
    connection_->screen = xcb_generate_id(x);
    xcb_damage_create(x, connection_->screen, root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // The screen as it is now is no update: what was drawn before is let go.
    until_quiet(std::chrono::milliseconds(50), std::chrono::milliseconds(50));
}

// Closing the connection also makes the server drop the damage objects made on it.
ScreenWatch::~ScreenWatch() { xcb_disconnect(connection_->x); }

// With quiet 200 ms and first 5000 ms, updates at 100 and 250 ms make it return at about 450 ms;
// with none it returns an empty list at 5000 ms. Continued drawing keeps moving the deadline,
// without an upper limit.
std::vector<Update> ScreenWatch::until_quiet(std::chrono::milliseconds quiet,
                                             std::chrono::milliseconds first) {
    std::vector<Update> updates;
    xcb_flush(connection_->x);
    const int fd = xcb_get_file_descriptor(connection_->x);
    long long deadline = monotonic_ns() + first.count() * 1'000'000LL;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_->x)) {
            // Errors come too: a window that went before it could be watched.
            const std::size_t before = updates.size();
            // A grown list is the sign of an update: window creation and reparenting alone do not
            // extend the wait.
            connection_->handle(event, updates);
            if (updates.size() != before) {
                deadline = updates.back().at_ns + quiet.count() * 1'000'000LL;
            }
            free(event);
        }
        // Sends the damage requests queued by handle; otherwise they would sit in the buffer while
        // poll sleeps.
        xcb_flush(connection_->x);
        if (xcb_connection_has_error(connection_->x)) {
            fail("the X server went away");
        }
        const long long left = deadline - monotonic_ns();
        if (left <= 0) {
            return updates;
        }
        pollfd wait{fd, POLLIN, 0};
        // Rounded up, so that 0.4 ms left waits 1 ms instead of spinning with a zero timeout. The
        // result is not needed, as the loop looks at the queue and the clock again either way.
        poll(&wait, 1, static_cast<int>((left + 999'999) / 1'000'000));
    }
}

}  // namespace veldrim::screen
