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
#include "journal/open_reason_posix.h"

namespace veldrim {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::filesystem::path& file, std::string reason) {
    throw JournalError(visible_name(file.native()), std::move(reason));
}

std::string message_of(int error) {
    // The system's "File too large" reads as if the record alone were.
    if (error == EFBIG) {
        return std::string(reasons::kFileSizeLimit);
    }
    return std::system_category().message(error);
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

// What a save holds back while it runs, from its first call to its undo.
//
// A write to a pipe whose reader has gone raises SIGPIPE, and one past the
// file-size limit (ulimit -f) raises SIGXFSZ; by default each ends the
// program, with every text typed, for a failure that the write's error
// (EPIPE, EFBIG) reports on its own. These stay blocked, and one raised
// meanwhile is taken off again; one already pending before is the caller's
// and is left alone.
//
// SIGTERM, SIGHUP and SIGINT still end the program, but never in the middle
// of a record: they stay blocked until the record is whole or undone, and one
// that came meanwhile acts as the caller's mask is restored.
class SignalsHeld {
  public:
    SignalsHeld() {
        sigemptyset(&absorbed_);
        for (const int signal : kAbsorbed) {
            sigaddset(&absorbed_, signal);
        }
        sigset_t held = absorbed_;
        for (const int signal : kDeferred) {
            sigaddset(&held, signal);
        }
        pthread_sigmask(SIG_BLOCK, &held, &previous_);
        sigset_t pending;
        if (sigpending(&pending) == 0) {
            for (const int signal : kAbsorbed) {
                if (sigismember(&pending, signal) == 1) {
                    sigdelset(&absorbed_, signal);
                }
            }
        }
    }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
    ~SignalsHeld() {
        const timespec now{};
        while (sigtimedwait(&absorbed_, nullptr, &now) > 0 || errno == EINTR) {
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }

  private:
    static constexpr int kAbsorbed[] = {SIGPIPE, SIGXFSZ};
    static constexpr int kDeferred[] = {SIGTERM, SIGHUP, SIGINT};

    sigset_t absorbed_;
    sigset_t previous_;
};

constexpr int kOpenFlags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// Opens `file` for appending, creating it when missing, and tells whether
// this call created it: a failed save removes a file of its own making and no
// other. An existing file opens at the first try; another program may create
// or remove the file between the two opens, so they are tried again, and a
// symbolic link to a missing file, which only opens with O_CREAT, is at last
// followed as a plain append would.
//
// Without blocking, so that a FIFO nobody reads fails at once rather than
// hanging the window; a regular file is unaffected. Never the program's
// controlling terminal, should the name be a terminal's.
int open_for_appending(const std::filesystem::path& file, bool& created) {
    created = false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        int descriptor = ::open(file.c_str(), kOpenFlags);
        if (descriptor >= 0 || errno != ENOENT) {
            return descriptor;
        }
        descriptor = ::open(file.c_str(), kOpenFlags | O_CREAT | O_EXCL, 0666);
        if (descriptor >= 0 || errno != EEXIST) {
            created = descriptor >= 0;
            return descriptor;
        }
    }
    return ::open(file.c_str(), kOpenFlags | O_CREAT, 0666);
}

// Where this save's bytes went in a regular file, so that a failed save can
// cut them off again. O_APPEND moves the offset to the end of the file before
// each write, so the offset after a write, less the bytes it took, is where
// that write began, wherever other programs' appends had moved the end.
class RecordPlace {
  public:
    RecordPlace(int descriptor, bool created) : descriptor_(descriptor), created_(created) {}

    // After each write that took `bytes` (more than none). A pipe or terminal
    // has no offset to tell.
    void wrote(std::size_t bytes) {
        const off_t size = static_cast<off_t>(bytes);
        const off_t after = traceable_ ? ::lseek(descriptor_, 0, SEEK_CUR) : -1;
        if (after < 0) {
            traceable_ = false;
        } else if (written_ == 0) {
            start_ = after - size;
        } else if (after - size != end_) {
            traceable_ = false;  // another program's append came between two parts
        }
        end_ = after;
        written_ += bytes;
    }

    // Takes this save's bytes out of the file again, and its file away when
    // the save created it. Only while the end of the file is still where this
    // save's last write left it: whatever follows is another program's. (An
    // append landing between that look and the cut, microseconds apart, would
    // be lost; the system offers no cut that checks the end itself.) Gives
    // what is left.
    Leftover undo(const std::filesystem::path& file) {
        const Leftover failed = written_ == 0 ? Leftover::Nothing : Leftover::Part;
        if (!traceable_ || (written_ == 0 && !created_)) {
            return failed;
        }
        struct stat status;
        if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_size != end_) {
            return failed;
        }
        if (created_ && start_ == 0 && still_named_by(file, status) &&
            ::unlink(file.c_str()) == 0) {
            return Leftover::Removed;
        }
        if (written_ == 0) {
            return Leftover::LeftEmpty;  // created, and could not be removed
        }
        while (::ftruncate(descriptor_, start_) != 0) {
            if (errno != EINTR) {
                return Leftover::Part;
            }
        }
        // The cut should reach storage as the cut-off bytes may have; the file
        // as seen is restored whether or not this succeeds.
        ::fsync(descriptor_);
        return created_ && start_ == 0 ? Leftover::LeftEmpty : Leftover::Restored;
    }

  private:
    // The name may have been given to another file meanwhile.
    static bool still_named_by(const std::filesystem::path& file, const struct stat& opened) {
        struct stat named;
        return ::lstat(file.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
               named.st_ino == opened.st_ino;
    }

    int descriptor_;
    bool created_;
    bool traceable_ = true;  // until a write's place cannot be told
    std::size_t written_ = 0;
    off_t start_ = 0;  // where the first written byte went
    off_t end_ = 0;    // just after the last one
};

// Waits until `descriptor` takes data again or reports why it cannot, but
// never past `deadline`: a pipe nobody drains must not freeze the window.
// Gives why the wait failed, or nothing.
std::string wait_until_writable(int descriptor, Clock::time_point deadline,
                                std::chrono::milliseconds patience) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return reasons::timed_out(patience);
        }
        pollfd request{descriptor, POLLOUT, 0};
        const int ready = ::poll(&request, 1, static_cast<int>(left.count()));
        if (ready > 0) {
            return {};  // writable, or an error that the next write reports
        }
        if (ready < 0 && errno != EINTR) {
            return message_of(errno);
        }
    }
}

// Writes all of `bytes`, telling `place` where each part went; gives why it
// could not, or nothing.
std::string write_all(int descriptor, std::string_view bytes, RecordPlace& place,
                      std::chrono::milliseconds patience) {
    const Clock::time_point deadline = Clock::now() + patience;
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written > 0) {
            place.wrote(static_cast<std::size_t>(written));
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0) {
            return std::string(reasons::kNothingWritten);
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (std::string problem = wait_until_writable(descriptor, deadline, patience);
                !problem.empty()) {
                return problem;
            }
        } else if (errno != EINTR) {
            return message_of(errno);
        }
    }
    return {};
}

}  // namespace

void append_reading(const std::filesystem::path& file, std::string_view question,
                    std::string_view interpretation, std::chrono::milliseconds patience) {
    // The system would stop reading the name at a NUL and save elsewhere.
    if (file.native().find('\0') != std::string::npos) {
        fail(file, std::string(reasons::kNulInName));
    }
    if (const auto control = first_control_character(file.native())) {
        fail(file, reasons::control_in_name(*control));
    }
    std::string record;
    try {
        record = build_record(question, interpretation);
    } catch (const std::bad_alloc&) {
        fail(file, message_of(ENOMEM));
    }

    const SignalsHeld held;
    bool created = false;
    OpenFile out(open_for_appending(file, created));
    if (out.descriptor() < 0) {
        fail(file, open_failure_reason(file, errno));
    }
    RecordPlace place(out.descriptor(), created);
    std::string problem = write_all(out.descriptor(), record, place, patience);
    // A special file such as /dev/null or a pipe has no storage to flush and
    // answers EINVAL; its bytes have already gone where that file sends them.
    // A flush that fails leaves it unknown whether the record reached storage,
    // though the file shows it whole: it is cut off like a short write's part,
    // so that the report holds and saving again gives one record, not two.
    if (problem.empty() && ::fsync(out.descriptor()) != 0 && errno != EINVAL) {
        problem = message_of(errno);
    }
    if (!problem.empty()) {
        fail(file, reasons::with_leftover(problem, place.undo(file)));
    }
    // After the flush there is nothing left to cut through the descriptor
    // that close has released.
    if (const int error = out.close(); error != 0) {
        fail(file, reasons::with_leftover(message_of(error), Leftover::Unknown));
    }
}

}  // namespace veldrim
