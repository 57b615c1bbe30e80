#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "journal/error_words.h"
#include "journal/journal_core.h"
#include "journal/journal_file.h"
#include "journal/journal_record.h"
#include "journal/open_reason_posix.h"

namespace veldrim {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::filesystem::path& file, std::string reason) {
    throw JournalError(visible_name(file.native()), std::move(reason));
}

std::string message_of(int error) { return error_words(static_cast<unsigned long>(error)); }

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
// of a record: they stay blocked on this thread until the record is whole or
// undone, and one that came meanwhile acts as the caller's mask is restored.
// The system may hand one sent to the program to any thread that does not
// block it (a toolkit's own, say), so where it would end the program there
// it is only noted meanwhile, and raised again once the save is over.
volatile sig_atomic_t noted_signal = 0;

extern "C" void note_signal(int signal) { noted_signal = signal; }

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
        noted_signal = 0;
        struct sigaction noting {};
        noting.sa_handler = note_signal;
        noting.sa_flags = SA_RESTART;
        sigfillset(&noting.sa_mask);
        for (std::size_t k = 0; k < std::size(kDeferred); ++k) {
            struct sigaction& before = deferred_actions_[k];
            noted_[k] = sigaction(kDeferred[k], nullptr, &before) == 0 &&
                        (before.sa_flags & SA_SIGINFO) == 0 && before.sa_handler == SIG_DFL &&
                        sigaction(kDeferred[k], &noting, nullptr) == 0;
        }
    }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
    ~SignalsHeld() {
        for (std::size_t k = 0; k < std::size(kDeferred); ++k) {
            if (noted_[k]) {
                sigaction(kDeferred[k], &deferred_actions_[k], nullptr);
            }
        }
        const timespec now{};
        while (sigtimedwait(&absorbed_, nullptr, &now) > 0 || errno == EINTR) {
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
        if (const int signal = noted_signal; signal != 0) {
            ::raise(signal);
        }
    }

  private:
    static constexpr int kAbsorbed[] = {SIGPIPE, SIGXFSZ};
    static constexpr int kDeferred[] = {SIGTERM, SIGHUP, SIGINT};

    sigset_t absorbed_;
    sigset_t previous_;
    struct sigaction deferred_actions_[std::size(kDeferred)];
    bool noted_[std::size(kDeferred)] = {};
};

constexpr int kOpenFlags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// Opens `file` for appending, creating it when missing, and tells whether
// this call created it: a failed save removes a file of its own making and no
// other. An existing file opens at the first try; another program may create
// or remove the file between the two opens, so they are tried again, and a
// symbolic link to a missing file, which only opens with O_CREAT, is at last
// followed as a plain append would. That open makes the file the link names:
// the save's own, though removing it is beyond the save, which removes a file
// by its name and so would take the link.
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
    const int descriptor = ::open(file.c_str(), kOpenFlags | O_CREAT, 0666);
    struct stat named;
    created = descriptor >= 0 && ::lstat(file.c_str(), &named) == 0 && S_ISLNK(named.st_mode);
    return descriptor;
}

// Waits until `descriptor` takes data again or reports why it cannot, but
// never past `deadline`: a pipe nobody drains must not freeze the window.
// Gives why the wait failed, or nothing.
std::string wait_until_writable(int descriptor, const Deadline& deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline.at - Clock::now());
        if (left.count() <= 0) {
            return reasons::timed_out(deadline.patience);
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

// The journal as Linux opens, writes and undoes it.
class PosixCalls final : public JournalCalls {
  public:
    explicit PosixCalls(const std::filesystem::path& file) : file_(file) {}
    PosixCalls(const PosixCalls&) = delete;
    PosixCalls& operator=(const PosixCalls&) = delete;
    ~PosixCalls() override {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }

    std::string open(bool& created) override {
        descriptor_ = open_for_appending(file_, created);
        return descriptor_ < 0 ? open_failure_reason(file_, errno) : std::string();
    }

    // The parts go out in one call, so that the record is one append, as
    // one write's would be.
    std::size_t write(std::span<const std::string_view> parts, const Deadline& deadline,
                      std::string& problem) override {
        iovec vectors[kMostParts];
        const std::size_t count = std::min(parts.size(), kMostParts);
        for (std::size_t k = 0; k < count; ++k) {
            vectors[k] = {const_cast<char*>(parts[k].data()), parts[k].size()};
        }
        for (;;) {
            const ssize_t written = ::writev(descriptor_, vectors, static_cast<int>(count));
            if (written > 0) {
                return static_cast<std::size_t>(written);
            }
            if (written == 0) {
                return 0;
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                if (problem = wait_until_writable(descriptor_, deadline); !problem.empty()) {
                    return 0;
                }
            } else if (errno != EINTR) {
                problem = message_of(errno);
                return 0;
            }
        }
    }

    // O_APPEND moves the offset to the end of the file before each write, so
    // the offset after a write is where that write ended, wherever other
    // programs' appends had moved the end. A pipe or terminal has none.
    std::optional<std::uint64_t> end_after(std::size_t) override {
        const off_t after = ::lseek(descriptor_, 0, SEEK_CUR);
        return after < 0 ? std::nullopt : std::optional<std::uint64_t>(after);
    }

    std::optional<std::uint64_t> size() override {
        struct stat status;
        if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
            return std::nullopt;
        }
        return static_cast<std::uint64_t>(status.st_size);
    }

    // A special file such as /dev/null or a pipe has no storage to flush and
    // answers EINVAL; its bytes have already gone where that file sends them.
    std::string flush() override {
        return ::fsync(descriptor_) != 0 && errno != EINVAL ? message_of(errno) : std::string();
    }

    // The cut should reach storage as the cut-off bytes may have; the file
    // as seen is restored whether or not the flush succeeds.
    bool cut(std::uint64_t size) override {
        while (::ftruncate(descriptor_, static_cast<off_t>(size)) != 0) {
            if (errno != EINTR) {
                return false;
            }
        }
        ::fsync(descriptor_);
        return true;
    }

    // The name may have been given to another file meanwhile.
    bool remove() override {
        struct stat opened;
        struct stat named;
        return ::fstat(descriptor_, &opened) == 0 && ::lstat(file_.c_str(), &named) == 0 &&
               named.st_dev == opened.st_dev && named.st_ino == opened.st_ino &&
               ::unlink(file_.c_str()) == 0;
    }

    // Never retried: the descriptor is released even when close fails, and a
    // retry could close one that another part of the program has opened
    // meanwhile.
    std::string close() override {
        return ::close(std::exchange(descriptor_, -1)) == 0 ? std::string() : message_of(errno);
    }

  private:
    static constexpr std::size_t kMostParts = std::tuple_size_v<RecordParts>;

    const std::filesystem::path& file_;
    int descriptor_ = -1;
};

}  // namespace

void append_reading(const std::filesystem::path& file, std::string_view question,
                    std::string_view interpretation, std::chrono::milliseconds patience) {
    if (std::string refusal = name_refusal(file.native()); !refusal.empty()) {
        fail(file, std::move(refusal));
    }
    RecordParts parts = record_parts(question, interpretation);
    std::string problem;
    {
        const SignalsHeld held;
        PosixCalls calls(file);
        problem = save_record(calls, parts, patience);
    }
    if (!problem.empty()) {
        fail(file, std::move(problem));
    }
}

}  // namespace veldrim
