// What both platforms' journal writers share: the record's bytes and the
// wording of the reasons that are the program's own.
#pragma once

#include <string>
#include <string_view>

namespace veldrim {

// The question, CR LF, CR LF, the interpretation, CR LF.
std::string build_record(std::string_view question, std::string_view interpretation);

// `name` with each NUL written as the two characters \0, so that a name the
// system would cut short reads as what was typed.
std::string visible_name(std::string_view name);

namespace reasons {
inline constexpr std::string_view kNulInName = "The name holds a NUL character";
inline constexpr std::string_view kPipe = "It is a pipe, which the journal cannot write to";
inline constexpr std::string_view kNotUtf8 = "The text is not valid UTF-8";
inline constexpr std::string_view kNothingWritten = "The system wrote nothing and gave no reason";
std::string timed_out();
}  // namespace reasons

}  // namespace veldrim
