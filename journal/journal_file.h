// Appending a reading to the journal file the user names.
#pragma once

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace veldrim {

// A save that did not complete. The window shows the two parts on their own
// (a long name shortened), so they are kept apart; what() joins them:
//   Could not save to "save.txt": Permission denied
class JournalError : public std::runtime_error {
  public:
    JournalError(std::string file_name, std::string reason);

    // The name as typed, in UTF-8; a NUL in it is shown as the two characters \0.
    const std::string& file_name() const { return file_name_; }
    // Why the save failed, worded for the user, in UTF-8.
    const std::string& reason() const { return reason_; }

  private:
    std::string file_name_;
    std::string reason_;
};

// How long a save waits, in all, for a pipe or terminal to take the record.
inline constexpr int kJournalPatienceSeconds = 5;

// Appends one record to `file`, creating the file when it is missing. The name
// is used as typed: no extension or directory is added, so a bare name refers
// to the working directory. An empty name is refused, as is one holding a NUL
// or another control character, and on Windows one that the system would take
// for a device or a stream.
//
// Each item of the record is written alone, with no line end of its own, so a
// record is: the question, CR LF, CR LF, the interpretation, CR LF. The texts
// are UTF-8. On Linux they are written byte for byte; on Windows they are
// converted to the system's ANSI code page, and a text holding a character
// that code page cannot store is refused rather than written with a stand-in.
//
// The record goes out in one append, so saves from several programs to the
// same local file never interleave. Returns once the record is flushed to
// storage; throws JournalError when opening, converting, writing, flushing or
// closing fails, and when a pipe or terminal has not taken the whole record
// within `patience` (Windows refuses pipes and devices at once). Nothing stays
// open between saves. SIGPIPE and SIGXFSZ never reach the caller; SIGTERM,
// SIGHUP and SIGINT reach it once the record is whole or undone.
//
// A failed save leaves a regular file as it found it: the part of the record
// already written is cut off again and a file the save itself created is
// removed, unless another program has appended after it meanwhile, whose
// record is never cut. The reason then says whether the file is unchanged or
// part of the reading stayed in it.
void append_reading(
    const std::filesystem::path& file, std::string_view question, std::string_view interpretation,
    std::chrono::milliseconds patience = std::chrono::seconds(kJournalPatienceSeconds));

}  // namespace veldrim
