#include <windows.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <new>
#include <string>
#include <utility>

#include "journal/journal_file.h"
#include "journal/journal_record.h"
#include "journal/open_reason_win32.h"
#include "windows/win32_text.h"

namespace veldrim {
namespace {

[[noreturn]] void fail(const std::filesystem::path& file, std::string reason) {
    throw JournalError(visible_name(to_utf8(file.native())), std::move(reason));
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

// The first character of `wide` that the ANSI code page cannot store.
std::wstring_view first_unstorable(std::wstring_view wide) {
    for (std::size_t at = 0; at < wide.size();) {
        const std::size_t length =
            IS_HIGH_SURROGATE(wide[at]) && at + 1 < wide.size() && IS_LOW_SURROGATE(wide[at + 1])
                ? 2
                : 1;
        BOOL lossy = FALSE;
        char stored[8];
        if (WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data() + at,
                                static_cast<int>(length), stored, sizeof stored, nullptr,
                                &lossy) == 0 ||
            lossy) {
            return wide.substr(at, length);
        }
        at += length;
    }
    return {};
}

// Why `holder` ("question" or "interpretation") cannot be stored, naming its
// first `character` the code page lacks, by sight and by number, for one
// that shows nothing.
std::string unstorable_reason(std::string_view holder, std::wstring_view character,
                              UINT code_page) {
    const std::string in_code_page = "code page " + std::to_string(code_page) + " cannot store";
    if (character.empty()) {
        return "The " + std::string(holder) + " holds characters that " + in_code_page;
    }
    const char32_t value =
        character.size() == 2
            ? 0x10000 + ((char32_t(character[0]) - 0xD800) << 10) + (character[1] - 0xDC00)
            : character[0];
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(value));
    return "The " + std::string(holder) + " holds \"" + to_utf8(character) + "\" (" + number +
           "), which " + in_code_page;
}

// The UTF-8 text in the system's ANSI code page, the journal's 8-bit encoding.
// A character that code page lacks would silently become a stand-in such as
// "?", so the save is refused instead, naming the first such character and
// the text, `holder`, that holds it.
std::string to_ansi(const std::filesystem::path& file, std::string_view holder,
                    std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    if (utf8.size() > INT_MAX) {
        fail(file, system_reason(ERROR_NOT_ENOUGH_MEMORY));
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
        fail(file, system_reason(GetLastError()));
    }
    if (lossy) {
        fail(file, unstorable_reason(holder, first_unstorable(wide), code_page));
    }
    std::string ansi(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wide_size, ansi.data(), size,
                        nullptr, nullptr);
    return ansi;
}

// Where this save's bytes went in a disk file, so that a failed save can cut
// them off again. An append-only handle does not tell where its writes
// landed; but while the file has grown by exactly this save's bytes since it
// was opened, no other program appended meanwhile, and the record began at
// the size the file had then.
class RecordPlace {
  public:
    RecordPlace(HANDLE file, bool created, bool disk) : file_(file), created_(created) {
        traceable_ = disk && GetFileSizeEx(file, &start_);
    }

    void wrote(DWORD bytes) { written_ += bytes; }

    // Takes this save's bytes out of the file again, and its file away when
    // the save created it, as on Linux, with the same moment between the look
    // at the size and the cut. Gives what is left.
    Leftover undo() {
        const Leftover failed = written_ == 0 ? Leftover::Nothing : Leftover::Part;
        LARGE_INTEGER size;
        if (!traceable_ || (written_ == 0 && !created_) || !GetFileSizeEx(file_, &size) ||
            size.QuadPart != start_.QuadPart + static_cast<LONGLONG>(written_)) {
            return failed;
        }
        // The append-only handle may neither cut nor delete; one more handle to
        // the same file may, while nobody holds the file without sharing it.
        const bool whole_file = created_ && start_.QuadPart == 0;
        const Handle undoer(ReOpenFile(file_, FILE_WRITE_DATA | (whole_file ? DELETE : 0),
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0));
        if (undoer.valid() && whole_file) {
            FILE_DISPOSITION_INFO disposition{TRUE};
            if (SetFileInformationByHandle(undoer.get(), FileDispositionInfo, &disposition,
                                           sizeof disposition)) {
                return Leftover::Removed;  // once the last handle closes
            }
        }
        if (written_ == 0) {
            return Leftover::LeftEmpty;
        }
        FILE_END_OF_FILE_INFO end{start_};
        if (!undoer.valid() ||
            !SetFileInformationByHandle(undoer.get(), FileEndOfFileInfo, &end, sizeof end)) {
            return Leftover::Part;
        }
        FlushFileBuffers(undoer.get());
        return whole_file ? Leftover::LeftEmpty : Leftover::Restored;
    }

  private:
    HANDLE file_;
    bool created_;
    bool traceable_;
    LARGE_INTEGER start_{};
    unsigned long long written_ = 0;
};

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
// reading would wait forever, so everything else has a bounded wait. Gives
// why not all of `bytes` went out, or nothing.
std::string write_all(HANDLE out, bool bounded, std::string_view bytes, RecordPlace& place,
                      std::chrono::milliseconds patience) {
    const Handle done(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!done.valid()) {
        return system_reason(GetLastError());
    }
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(patience.count());
    while (!bytes.empty()) {
        const ULONGLONG now = GetTickCount64();
        const DWORD wait = !bounded ? INFINITE : now >= deadline ? 0 : DWORD(deadline - now);
        PendingWrite write(out, done.get());
        DWORD written = 0;
        if (!write.start(bytes) || !write.finish(wait, written)) {
            const DWORD error = GetLastError();
            if (error == ERROR_OPERATION_ABORTED && bounded) {
                return reasons::timed_out(patience);
            }
            return system_reason(error);
        }
        if (written == 0) {
            return std::string(reasons::kNothingWritten);
        }
        place.wrote(written);
        bytes.remove_prefix(written);
    }
    return {};
}

}  // namespace

void append_reading(const std::filesystem::path& file, std::string_view question,
                    std::string_view interpretation, std::chrono::milliseconds patience) {
    // The system would stop reading the name at a NUL and save elsewhere.
    if (file.native().find(L'\0') != std::wstring::npos) {
        fail(file, std::string(reasons::kNulInName));
    }
    if (const auto control = first_control_character(to_utf8(file.native()))) {
        fail(file, reasons::control_in_name(*control));
    }
    if (std::string reason = refused_name_reason(file); !reason.empty()) {
        fail(file, std::move(reason));
    }
    std::string record;
    try {
        // One after the other, so that the question's character is named first.
        const std::string ansi_question = to_ansi(file, "question", question);
        record = build_record(ansi_question, to_ansi(file, "interpretation", interpretation));
    } catch (const std::bad_alloc&) {
        fail(file, system_reason(ERROR_NOT_ENOUGH_MEMORY));
    }

    // FILE_APPEND_DATA alone: every write goes to the end of the file as it is
    // then, so saves from several programs never overwrite one another.
    // Overlapped, so that a write to a pipe can be given up. Shared for
    // deleting too, so that a failed save may remove the file it created.
    Handle out(CreateFileW(file.c_str(), FILE_APPEND_DATA,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr));
    const DWORD opened = GetLastError();  // ERROR_ALREADY_EXISTS: not created here
    if (!out.valid()) {
        fail(file, open_failure_reason(file, opened));
    }
    const DWORD type = GetFileType(out.get());
    if (type == FILE_TYPE_UNKNOWN && GetLastError() != NO_ERROR) {
        fail(file, system_reason(GetLastError()));
    }
    // A pipe takes data only from a handle with FILE_WRITE_DATA, which an
    // append-only handle lacks; the system would answer "Access denied".
    if (type == FILE_TYPE_PIPE) {
        fail(file, std::string(reasons::kPipe));
    }
    const bool disk = type == FILE_TYPE_DISK;
    RecordPlace place(out.get(), opened != ERROR_ALREADY_EXISTS, disk);
    std::string problem = write_all(out.get(), !disk, record, place, patience);
    // Only a disk file has storage to flush; a pipe's flush would wait for
    // the reader. A flush that fails leaves it unknown whether the record
    // reached storage, though the file shows it whole: it is cut off like a
    // short write's part, so that the report holds and saving again gives one
    // record, not two.
    if (problem.empty() && disk && !FlushFileBuffers(out.get())) {
        problem = system_reason(GetLastError());
    }
    if (!problem.empty()) {
        fail(file, reasons::with_leftover(problem, place.undo()));
    }
    if (!out.close()) {
        fail(file, reasons::with_leftover(system_reason(GetLastError()), Leftover::Unknown));
    }
}

}  // namespace veldrim
