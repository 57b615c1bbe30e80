// The window's fixed texts beyond its control captions: its caption, the two
// menu commands' messages and the report of a failed save.
#pragma once

#include <string>
#include <string_view>

namespace veldrim::texts {

inline constexpr std::string_view kCaption = "Tamsett's VELDRIM";

inline constexpr std::string_view kWhatIsThisTitle = "WHAT IS THIS?";
inline constexpr std::string_view kWhatIsThisText =
    "This oracle is slightly different from others you may have seen. It randomly selects some "
    "element of astrology and reveals its properties so you can use it to answer your question. "
    "A general description is provided in the text box. Alter the text in any way you desire, "
    "and save it to any file you wish. I sincerely hope you enjoy this oracle and find it to be "
    "helpful.";

inline constexpr std::string_view kRegisterTitle = "REGISTER";

// The author's name and postal address, a build setting.
std::string_view contact_line();

// The payment note: 62 blanks, then the contact line.
std::string register_text();

// What a failed save reports: the file's name and the reason, which is
// always shown whole. Both are UTF-8. The name's control and bidirectional
// formatting characters are shown as their codes (<U+000A>), and a name
// holding right-to-left letters stands isolated from the sentence; the name
// is shortened to its first and last characters when too long to read in a
// message box.
std::string save_failure_text(std::string_view file_name, std::string_view reason);

// A failed save's report when there is no memory to compose it.
inline constexpr std::string_view kSaveFailedForMemory =
    "The reading could not be saved: there is not enough memory.";

// How many characters a failure report shows of a file name at most, each
// code counting as the characters it takes.
inline constexpr std::size_t kShownNameLength = 80;

}  // namespace veldrim::texts
