#include "journal/journal_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace veldrim {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string build_record(std::string_view question, std::string_view interpretation) {
    std::string record;
    record.reserve(question.size() + interpretation.size() + 3 * kLineEnd.size());
    record.append(question).append(kLineEnd).append(kLineEnd);
    record.append(interpretation).append(kLineEnd);
    return record;
}

[[noreturn]] void fail(const std::filesystem::path& file, int error) {
    const std::u8string name = file.u8string();
    throw JournalError(std::string(name.begin(), name.end()),
                       std::system_category().message(error));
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

void write_all(const std::filesystem::path& file, int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(file, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

void append_reading(const std::filesystem::path& file, std::string_view question,
                    std::string_view interpretation) {
    const std::string record = build_record(question, interpretation);

    OpenFile out(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
    if (out.descriptor() < 0) {
        fail(file, errno);
    }
    write_all(file, out.descriptor(), record);
    // A special file such as /dev/null or a pipe has no storage to flush and
    // answers EINVAL; its bytes have already gone where that file sends them.
    if (::fsync(out.descriptor()) != 0 && errno != EINVAL) {
        fail(file, errno);
    }
    if (const int error = out.close(); error != 0) {
        fail(file, error);
    }
}

}  // namespace veldrim
