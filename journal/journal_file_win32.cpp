#include <windows.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "journal/error_words.h"
#include "journal/journal_core.h"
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

    void reset(HANDLE handle) {
        if (valid()) {
            CloseHandle(handle_);
        }
        handle_ = handle;
    }

    // Never retried: the handle is gone even when CloseHandle fails.
    bool close() { return CloseHandle(std::exchange(handle_, nullptr)) != FALSE; }

  private:
    HANDLE handle_;
};

// The first character of `wide` that `code_page` cannot store.
std::wstring_view first_unstorable(std::wstring_view wide, UINT code_page) {
    for (std::size_t at = 0; at < wide.size();) {
        const std::size_t length =
            IS_HIGH_SURROGATE(wide[at]) && at + 1 < wide.size() && IS_LOW_SURROGATE(wide[at + 1])
                ? 2
                : 1;
        BOOL lossy = FALSE;
        char stored[8];
        if (WideCharToMultiByte(code_page, WC_NO_BEST_FIT_CHARS, wide.data() + at,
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
        fail(file, error_words(ERROR_NOT_ENOUGH_MEMORY));
    }
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                            static_cast<int>(utf8.size()), nullptr, 0) == 0) {
        fail(file, std::string(reasons::kNotUtf8));
    }
    const UINT code_page = ansi_code_page();
    if (code_page == CP_UTF8) {
        return std::string(utf8);  // valid, and already in the code page
    }
    const std::wstring wide = to_wide(utf8);
    const int wide_size = static_cast<int>(wide.size());
    BOOL lossy = FALSE;
    const int size = WideCharToMultiByte(code_page, WC_NO_BEST_FIT_CHARS, wide.data(), wide_size,
                                         nullptr, 0, nullptr, &lossy);
    if (size == 0) {
        fail(file, error_words(GetLastError()));
    }
    if (lossy) {
        fail(file, unstorable_reason(holder, first_unstorable(wide, code_page), code_page));
    }
    std::string ansi(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(code_page, WC_NO_BEST_FIT_CHARS, wide.data(), wide_size, ansi.data(), size,
                        nullptr, nullptr);
    return ansi;
}

// The journal as Windows opens, writes and undoes it.
class Win32Calls final : public JournalCalls {
  public:
    explicit Win32Calls(const std::filesystem::path& file) : file_(file) {}

    // FILE_APPEND_DATA alone: every write goes to the end of the file as it
    // is then, so saves from several programs never overwrite one another.
    // Shared for deleting too, so that a failed save may remove the file it
    // created.
    std::string open(bool& created) override {
        out_.reset(CreateFileW(file_.c_str(), FILE_APPEND_DATA,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        const DWORD opened = GetLastError();  // ERROR_ALREADY_EXISTS: not created here
        if (!out_.valid()) {
            return open_failure_reason(file_, opened);
        }
        created = opened != ERROR_ALREADY_EXISTS;
        // A pipe takes data only from a handle with FILE_WRITE_DATA, which an
        // append-only handle lacks; the system would answer "Access denied".
        // Any other device (the console's CONOUT$) could hold the save until
        // someone reads it; the names of the classic ones never come this far.
        if (const DWORD type = GetFileType(out_.get()); type != FILE_TYPE_DISK) {
            return std::string(type == FILE_TYPE_PIPE ? reasons::kPipe : reasons::kDevice);
        }
        LARGE_INTEGER size;
        if (GetFileSizeEx(out_.get(), &size)) {
            opened_size_ = static_cast<std::uint64_t>(size.QuadPart);
        }
        return {};
    }

    // A disk may be slow but always finishes. One part at a time: the
    // record comes whole, as the one part.
    std::size_t write(std::span<const std::string_view> parts, const Deadline&,
                      std::string& problem) override {
        const std::string_view bytes = parts.front();
        const DWORD size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(out_.get(), bytes.data(), size, &written, nullptr)) {
            problem = error_words(GetLastError());
            return 0;
        }
        written_ += written;
        return written;
    }

    // An append-only handle does not tell where its writes landed; but while
    // the file has grown by exactly this save's bytes since it was opened,
    // no other program appended meanwhile, and the record began at the size
    // the file had then.
    std::optional<std::uint64_t> end_after(std::size_t) override {
        return opened_size_ ? std::optional<std::uint64_t>(*opened_size_ + written_) : std::nullopt;
    }

    std::optional<std::uint64_t> size() override {
        LARGE_INTEGER size;
        if (!GetFileSizeEx(out_.get(), &size)) {
            return std::nullopt;
        }
        return static_cast<std::uint64_t>(size.QuadPart);
    }

    std::string flush() override {
        return FlushFileBuffers(out_.get()) ? std::string() : error_words(GetLastError());
    }

    // The append-only handle may neither cut nor delete; one more handle to
    // the same file may, while nobody holds the file without sharing it.
    bool cut(std::uint64_t size) override {
        const Handle undoer(reopen(FILE_WRITE_DATA));
        FILE_END_OF_FILE_INFO end{};
        end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
        if (!undoer.valid() ||
            !SetFileInformationByHandle(undoer.get(), FileEndOfFileInfo, &end, sizeof end)) {
            return false;
        }
        FlushFileBuffers(undoer.get());
        return true;
    }

    // Gone once the last handle closes.
    bool remove() override {
        const Handle undoer(reopen(DELETE));
        FILE_DISPOSITION_INFO disposition{TRUE};
        return undoer.valid() && SetFileInformationByHandle(undoer.get(), FileDispositionInfo,
                                                            &disposition, sizeof disposition);
    }

    std::string close() override {
        return out_.close() ? std::string() : error_words(GetLastError());
    }

  private:
    HANDLE reopen(DWORD access) const {
        return ReOpenFile(out_.get(), access,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0);
    }

    const std::filesystem::path& file_;
    Handle out_{nullptr};
    std::optional<std::uint64_t> opened_size_;  // when known
    std::uint64_t written_ = 0;
};

}  // namespace

void append_reading(const std::filesystem::path& file, std::string_view question,
                    std::string_view interpretation, std::chrono::milliseconds patience) {
    if (std::string refusal = name_refusal(to_utf8(file.native())); !refusal.empty()) {
        fail(file, std::move(refusal));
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
        fail(file, error_words(ERROR_NOT_ENOUGH_MEMORY));
    }

    Win32Calls calls(file);
    std::string_view parts[] = {record};
    if (std::string problem = save_record(calls, parts, patience); !problem.empty()) {
        fail(file, std::move(problem));
    }
}

}  // namespace veldrim
