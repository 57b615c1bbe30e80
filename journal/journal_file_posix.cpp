#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <new>
#include <string>
#include <system_error>
#include <utility>

#include "journal/journal_file.h"
#include "journal/journal_record.h"

namespace veldrim {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::filesystem::path& file, std::string reason) {
    throw JournalError(visible_name(file.native()), std::move(reason));
}

[[noreturn]] void fail_with_errno(const std::filesystem::path& file, int error) {
    fail(file, std::system_category().message(error));
}

// Opening a FIFO without blocking answers ENXIO when nobody reads it, which
// the system words as "No such device or address".
[[noreturn]] void fail_to_open(const std::filesystem::path& file, int error) {
    struct stat status;
    if (error == ENXIO && ::stat(file.c_str(), &status) == 0 && S_ISFIFO(status.st_mode)) {
        fail(file, "No program is reading from it");
    }
    fail_with_errno(file, error);
}

// Closes the descriptor on every way out. The destructor only runs when an
// error is already being reported, so a second error from close is dropped
// there rather than hiding the first.
class OpenFile {
  public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }

    int descriptor() const { return descriptor_; }

    // Gives close's error number, or 0. Never retried: the descriptor is
    // released even when close fails, and a retry could close one that
    // another part of the program has opened meanwhile.
    int close() { return ::close(std::exchange(descriptor_, -1)) == 0 ? 0 : errno; }

  private:
    int descriptor_;
};

// A write to a pipe whose reader has gone raises SIGPIPE, which by default
// ends the program. While this lives, SIGPIPE stays blocked on this thread;
// one raised meanwhile is taken off again, so the caller never sees it and
// the write's EPIPE alone reports the failure. One already pending before is
// the caller's and is left alone.
class SigpipeHeld {
  public:
    SigpipeHeld() {
        sigemptyset(&sigpipe_);
        sigaddset(&sigpipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &sigpipe_, &previous_);
        sigset_t pending;
        was_pending_ = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
    }
    SigpipeHeld(const SigpipeHeld&) = delete;
    SigpipeHeld& operator=(const SigpipeHeld&) = delete;
    ~SigpipeHeld() {
        if (!was_pending_) {
            const timespec now{};
            while (sigtimedwait(&sigpipe_, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }

  private:
    sigset_t sigpipe_;
    sigset_t previous_;
    bool was_pending_ = false;
};

// Waits until `descriptor` takes data again or reports why it cannot, but
// never past `deadline`: a pipe nobody drains must not freeze the window.
void wait_until_writable(const std::filesystem::path& file, int descriptor,
                         Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            fail(file, reasons::timed_out());
        }
        pollfd request{descriptor, POLLOUT, 0};
        const int ready = ::poll(&request, 1, static_cast<int>(left.count()));
        if (ready > 0) {
            return;  // writable, or an error that the next write reports
        }
        if (ready < 0 && errno != EINTR) {
            fail_with_errno(file, errno);
        }
    }
}

void write_all(const std::filesystem::path& file, int descriptor, std::string_view bytes) {
    const SigpipeHeld held;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(kJournalPatienceSeconds);
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0) {
            fail(file, std::string(reasons::kNothingWritten));
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            wait_until_writable(file, descriptor, deadline);
        } else if (errno != EINTR) {
            fail_with_errno(file, errno);
        }
    }
}

}  // namespace

void append_reading(const std::filesystem::path& file, std::string_view question,
                    std::string_view interpretation) {
    // The system would stop reading the name at a NUL and save elsewhere.
    if (file.native().find('\0') != std::string::npos) {
        fail(file, std::string(reasons::kNulInName));
    }
    std::string record;
    try {
        record = build_record(question, interpretation);
    } catch (const std::bad_alloc&) {
        fail_with_errno(file, ENOMEM);
    }

    // Without blocking, so that a FIFO nobody reads fails at once rather
    // than hanging the window; a regular file is unaffected. Never the
    // program's controlling terminal, should the name be a terminal's.
    OpenFile out(::open(file.c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666));
    if (out.descriptor() < 0) {
        fail_to_open(file, errno);
    }
    write_all(file, out.descriptor(), record);
    // A special file such as /dev/null or a pipe has no storage to flush and
    // answers EINVAL; its bytes have already gone where that file sends them.
    if (::fsync(out.descriptor()) != 0 && errno != EINVAL) {
        fail_with_errno(file, errno);
    }
    if (const int error = out.close(); error != 0) {
        fail_with_errno(file, error);
    }
}

}  // namespace veldrim
