// The save's sequence and its undo, the same on every platform, over the few
// calls that each platform makes in its own way.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace veldrim {

// When a file that may never take the record (a pipe, a terminal) has had
// long enough.
struct Deadline {
    std::chrono::steady_clock::time_point at;
    std::chrono::milliseconds patience;  // for the report
};

// One journal file as a platform opens, writes, flushes and undoes it. The
// calls that can fail give why, in the program's words, or an empty text.
// The file stays open from `open` until `close`, or until the object goes,
// which closes it without a word: that only happens on a failure already
// reported.
class JournalCalls {
  public:
    virtual ~JournalCalls() = default;

    // Opens the file for appending, creating it when missing, and tells
    // whether this call created it.
    virtual std::string open(bool& created) = 0;
    // Writes a first part of the bytes of `parts`, taken one after the
    // other, never waiting past `deadline`; gives how many bytes it took
    // (more than none), or none with `problem` set. The first part is never
    // empty.
    virtual std::size_t write(std::span<const std::string_view> parts, const Deadline& deadline,
                              std::string& problem) = 0;
    // Where the file ends after this save's write that took `bytes`, as far
    // as this save knows; none for a file that has no such place (a pipe, a
    // terminal, a device).
    virtual std::optional<std::uint64_t> end_after(std::size_t bytes) = 0;
    // The file's size now; none unless it is a plain file.
    virtual std::optional<std::uint64_t> size() = 0;
    virtual std::string flush() = 0;
    // Cuts the file back to `size` and flushes the cut.
    virtual bool cut(std::uint64_t size) = 0;
    // Removes the file, if its name still names it.
    virtual bool remove() = 0;
    virtual std::string close() = 0;
};

// Opens, writes the record, the bytes of `parts` one after the other,
// whole, flushes and closes; on a failure, cuts this save's bytes off again
// or removes the file it created, unless another program has appended after
// them. Gives why the save failed, followed by what it left, or an empty text
// when the record is saved. The parts are used up as their bytes go out.
std::string save_record(JournalCalls& calls, std::span<std::string_view> parts,
                        std::chrono::milliseconds patience);

// What goes by the name typed less its trailing separators.
enum class NameKind { Missing, Folder, Other, Unknown };

// The reason for a name that ends in `separator`, "/" or "\": the system's
// own answers speak of folders or access for any such name. Empty where the
// system's answer holds.
std::string trailing_separator_reason(char separator, NameKind bare);

}  // namespace veldrim
