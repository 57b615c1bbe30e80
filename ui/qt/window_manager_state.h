// What the window manager has made of a window, where Qt learns of it late.
#pragma once

#include <QMargins>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>

namespace veldrim {

// Whether the manager holds the shown `window` maximized both ways. On X11
// this is the state the manager announced on the window, which Qt takes for
// granted from the moment it asked for it, as of the announcements the
// program has taken in; elsewhere, Qt's own record.
bool manager_maximized(const QWidget& window);

// The frame the manager will draw around the created, not yet shown
// `window`, in the window's pixels, where the manager tells it when asked
// (_NET_REQUEST_FRAME_EXTENTS); waits a moment for the answer. From then on
// the manager's announcements of the state of the program's windows are
// followed.
std::optional<QMargins> frame_to_come(const QWidget& window);

// The manager's answer to the size hints that a shown window has just
// written (X11): the first state it announces on the window once it has
// them, before it answers a request made after them. One that keeps no
// window of fixed size maximized (openbox) drops the state there, as it reads
// hints that fix the size; one that keeps it says so again, or says nothing.
// A state announced later, or before the hints reached the X server, answers
// something else (the user's restore). Without a manager to answer (not
// X11), the state stands.
class HintsAnswer {
  public:
    // `answered` is called once for each await(), with whether the manager
    // still called `window` maximized as it answered.
    HintsAnswer(const QWidget& window, std::function<void(bool)> answered);
    ~HintsAnswer();
    HintsAnswer(const HintsAnswer&) = delete;
    HintsAnswer& operator=(const HintsAnswer&) = delete;

    // Call just after writing the hints; forgets an answer awaited before.
    void await();

  private:
    struct Watch;
    std::function<void(bool)> answered_;
    std::unique_ptr<Watch> watch_;
};

// Qt's own record: whether it has been told, or has asked, that `window` is
// maximized. All there is without X11.
inline bool qt_maximized(const QWidget& window) {
    return window.windowHandle() && (window.windowHandle()->windowStates() & Qt::WindowMaximized);
}

}  // namespace veldrim
