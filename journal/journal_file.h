// Appending a reading to the journal file the user names.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace veldrim {

// A save that did not complete. The message names the file and the system's
// reason, worded for the user, e.g.
//   Could not save to "save.txt": Permission denied
class JournalError : public std::runtime_error {
  public:
    JournalError(std::string file_name, std::string reason)
        : std::runtime_error("Could not save to \"" + file_name + "\": " + reason),
          file_name_(std::move(file_name)),
          reason_(std::move(reason)) {}

    // The name as typed, and the system's reason, both UTF-8.
    const std::string& file_name() const { return file_name_; }
    const std::string& reason() const { return reason_; }

  private:
    std::string file_name_;
    std::string reason_;
};

// Appends one record to `file`, creating the file when it is missing. The name
// is used as typed: no extension or directory is added, so a bare name refers
// to the working directory.
//
// Each item of the record is written alone, with no line end of its own, so a
// record is: the question, CR LF, CR LF, the interpretation, CR LF. The texts
// are written byte for byte, already in the system's 8-bit encoding.
//
// The whole record goes out in one append, so saves from several programs to
// the same file never interleave. Returns once the record is flushed to
// storage; throws JournalError when opening, writing, flushing or closing
// fails. Nothing stays open between saves.
void append_reading(const std::filesystem::path& file, std::string_view question,
                    std::string_view interpretation);

}  // namespace veldrim
