#include <windows.h>

#include <algorithm>
#include <climits>
#include <new>
#include <string>
#include <utility>

#include "journal/journal_file.h"
#include "journal/journal_record.h"
#include "journal/win32_text.h"

namespace veldrim {
namespace {

[[noreturn]] void fail(const std::filesystem::path& file, std::string reason) {
    throw JournalError(visible_name(to_utf8(file.native())), std::move(reason));
}

[[noreturn]] void fail_with_code(const std::filesystem::path& file, DWORD code) {
    fail(file, system_reason(code));
}

// Closes the handle on every way out. The destructor only runs when an error
// is already being reported, so a second error from CloseHandle is dropped
// there rather than hiding the first.
class Handle {
  public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (valid()) {
            CloseHandle(handle_);
        }
    }

    bool valid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

    // Never retried: the handle is gone even when CloseHandle fails.
    bool close() { return CloseHandle(std::exchange(handle_, nullptr)) != FALSE; }

  private:
    HANDLE handle_;
};

// The UTF-8 text in the system's ANSI code page, the journal's 8-bit encoding.
// A character that code page lacks would silently become a stand-in such as
// "?", so the save is refused instead.
std::string to_ansi(const std::filesystem::path& file, std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    if (utf8.size() > INT_MAX) {
        fail_with_code(file, ERROR_NOT_ENOUGH_MEMORY);
    }
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                            static_cast<int>(utf8.size()), nullptr, 0) == 0) {
        fail(file, std::string(reasons::kNotUtf8));
    }
    const UINT code_page = GetACP();
    if (code_page == CP_UTF8) {
        return std::string(utf8);  // valid, and already in the code page
    }
    const std::wstring wide = to_wide(utf8);
    const int wide_size = static_cast<int>(wide.size());
    BOOL lossy = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wide_size,
                                         nullptr, 0, nullptr, &lossy);
    if (size == 0) {
        fail_with_code(file, GetLastError());
    }
    if (lossy) {
        fail(file, "The text holds characters that the system's code page (" +
                       std::to_string(code_page) + ") cannot store");
    }
    std::string ansi(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wide_size, ansi.data(), size,
                        nullptr, nullptr);
    return ansi;
}

// One write in flight. Whatever ends the wait, the write is over before its
// OVERLAPPED goes out of scope: the system writes into it until then.
class PendingWrite {
  public:
    PendingWrite(HANDLE file, HANDLE done) : file_(file) {
        request_.hEvent = done;
        // Offset and OffsetHigh both all ones: at the end of the file.
        request_.Offset = request_.OffsetHigh = 0xFFFFFFFF;
    }
    PendingWrite(const PendingWrite&) = delete;
    PendingWrite& operator=(const PendingWrite&) = delete;
    ~PendingWrite() {
        if (pending_) {
            CancelIoEx(file_, &request_);
            DWORD unused;
            GetOverlappedResult(file_, &request_, &unused, TRUE);
        }
    }

    // Starts the write; gives false with the error in GetLastError.
    bool start(std::string_view bytes) {
        const DWORD size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        if (WriteFile(file_, bytes.data(), size, nullptr, &request_)) {
            return true;
        }
        pending_ = GetLastError() == ERROR_IO_PENDING;
        return pending_;
    }

    // Waits up to `milliseconds` (INFINITE allowed) and then cancels the
    // write. Gives the bytes written, or false with the error (one aborted by
    // the cancel gives ERROR_OPERATION_ABORTED) in GetLastError.
    bool finish(DWORD milliseconds, DWORD& written) {
        if (pending_ && WaitForSingleObject(request_.hEvent, milliseconds) != WAIT_OBJECT_0) {
            CancelIoEx(file_, &request_);
        }
        pending_ = false;
        return GetOverlappedResult(file_, &request_, &written, TRUE) != FALSE;
    }

  private:
    HANDLE file_;
    OVERLAPPED request_{};
    bool pending_ = false;
};

// A disk may be slow but always finishes; a pipe whose other end stopped
// reading would wait forever, so everything else has a bounded wait.
void write_all(const std::filesystem::path& file, HANDLE out, bool bounded,
               std::string_view bytes) {
    const Handle done(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!done.valid()) {
        fail_with_code(file, GetLastError());
    }
    const ULONGLONG deadline = GetTickCount64() + kJournalPatienceSeconds * 1000ULL;
    while (!bytes.empty()) {
        const ULONGLONG now = GetTickCount64();
        const DWORD wait = !bounded ? INFINITE : now >= deadline ? 0 : DWORD(deadline - now);
        PendingWrite write(out, done.get());
        DWORD written = 0;
        if (!write.start(bytes) || !write.finish(wait, written)) {
            const DWORD error = GetLastError();
            if (error == ERROR_OPERATION_ABORTED && bounded) {
                fail(file, reasons::timed_out());
            }
            fail_with_code(file, error);
        }
        if (written == 0) {
            fail(file, std::string(reasons::kNothingWritten));
        }
        bytes.remove_prefix(written);
    }
}

}  // namespace

void append_reading(const std::filesystem::path& file, std::string_view question,
                    std::string_view interpretation) {
    // The system would stop reading the name at a NUL and save elsewhere.
    if (file.native().find(L'\0') != std::wstring::npos) {
        fail(file, std::string(reasons::kNulInName));
    }
    std::string record;
    try {
        record = build_record(to_ansi(file, question), to_ansi(file, interpretation));
    } catch (const std::bad_alloc&) {
        fail_with_code(file, ERROR_NOT_ENOUGH_MEMORY);
    }

    // FILE_APPEND_DATA alone: every write goes to the end of the file as it is
    // then, so saves from several programs never overwrite one another.
    // Overlapped, so that a write to a pipe can be given up.
    Handle out(CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED,
                           nullptr));
    if (!out.valid()) {
        fail_with_code(file, GetLastError());
    }
    const DWORD type = GetFileType(out.get());
    if (type == FILE_TYPE_UNKNOWN && GetLastError() != NO_ERROR) {
        fail_with_code(file, GetLastError());
    }
    // A pipe takes data only from a handle with FILE_WRITE_DATA, which an
    // append-only handle lacks; the system would answer "Access denied".
    if (type == FILE_TYPE_PIPE) {
        fail(file, std::string(reasons::kPipe));
    }
    write_all(file, out.get(), type != FILE_TYPE_DISK, record);
    // Only a disk file has storage to flush; a pipe's flush would wait for
    // the reader.
    if (type == FILE_TYPE_DISK && !FlushFileBuffers(out.get())) {
        fail_with_code(file, GetLastError());
    }
    if (!out.close()) {
        fail_with_code(file, GetLastError());
    }
}

}  // namespace veldrim
