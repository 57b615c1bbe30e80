// What both platforms' journal writers share: the record's bytes and the
// wording of the reasons that are the program's own.
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace veldrim {

// The question, CR LF, CR LF, the interpretation, CR LF: as the parts that
// one gathering write sends, and joined.
using RecordParts = std::array<std::string_view, 4>;
RecordParts record_parts(std::string_view question, std::string_view interpretation);
std::string build_record(std::string_view question, std::string_view interpretation);

// `name` with each NUL written as the two characters \0, so that a name the
// system would cut short reads as what was typed.
std::string visible_name(std::string_view name);

// Why the UTF-8 `name` is refused before the system sees it, or nothing:
// when it is empty; when it holds a NUL, where the system would stop reading
// it and save elsewhere; when it holds a control character, C0 (a line
// break, a tab), DEL or C1, which no folder window shows, so that a file
// named with one (as a name pasted with its line end would be) could not be
// found by its name.
std::string name_refusal(std::string_view name);

// The first of the characters that FAT, exFAT and NTFS refuse in a name,
// ":" "?" "*" quote "<" ">" "|", in `part`; 0 when it holds none.
char first_refused_by_drives(std::string_view part);

// What a save that failed once the file was open left in it.
enum class Leftover {
    Nothing,    // nothing had been written: the reason alone says it all
    Restored,   // what was written is cut off again
    TakenOut,   // cut off again from the file the save created, which another program wrote to
    Removed,    // the file the save created is gone again
    LeftEmpty,  // the file the save created stays, empty
    Part,       // some of the record stays where it went
    Unknown,    // the record went out whole, but the system then reported a failure
};

namespace reasons {
inline constexpr std::string_view kNoName = "Type a name for the journal file";
inline constexpr std::string_view kNulInName = "The name holds a NUL character";
inline constexpr std::string_view kPipe = "It is a pipe, which the journal cannot write to";
inline constexpr std::string_view kDevice = "It is a device, not a file";
inline constexpr std::string_view kNotUtf8 = "The text is not valid UTF-8";
inline constexpr std::string_view kNothingWritten = "The system wrote nothing and gave no reason";
inline constexpr std::string_view kFolder = "It is a folder, not a file";
// For a name that a drive refuses for holding `character`.
std::string refused_by_drive(char character);
// For a name that ends in `separator` (a slash or a backslash), as a
// folder's may: when nothing goes by that name, and when a file does.
std::string no_such_folder(char separator);
std::string separator_after_a_file(char separator);
std::string timed_out(std::chrono::milliseconds patience);
// `reason`, followed by what the failed save left in the file.
std::string with_leftover(std::string_view reason, Leftover leftover);
}  // namespace reasons

}  // namespace veldrim
