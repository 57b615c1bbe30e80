/*
 * Builds the bytes of a journal record and words the reasons given when a save is refused or
 * fails. Each platform's append_reading asks name_refusal first, before the file is opened, and
 * then has the record made: as four separate views for one gathering write, or joined into one
 * string. Refusals come back as text, where an empty string means no objection, and the caller's
 * fail() turns any other into a JournalError. No state is kept between calls.
 */
#include "journal/journal_record.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "journal/error_words.h"
#include "journal/journal_file.h"

namespace veldrim {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The question's line end and the empty line after it.
constexpr std::string_view kQuestionEnd = "\r\n\r\n";

}  // namespace

// The base class is initialised before the members, so the message is put together while both
// strings are still whole; only then are they moved from.
JournalError::JournalError(std::string file_name, std::string reason)
    : std::runtime_error("Could not save to \"" + file_name + "\": " + reason),
      file_name_(std::move(file_name)),
      reason_(std::move(reason)) {}

// Nothing is copied: the views point into the caller's two texts, which must outlive the parts.
RecordParts record_parts(std::string_view question, std::string_view interpretation) {
    return {question, kQuestionEnd, interpretation, kLineEnd};
}

// Adds up the sizes first, so that the appends need no further allocation: texts of 3 and 5 bytes
// reserve 3 + 4 + 5 + 2 = 14.
std::string build_record(std::string_view question, std::string_view interpretation) {
    std::string record;
    const RecordParts parts = record_parts(question, interpretation);
    std::size_t size = 0;
    for (const std::string_view part : parts) {
        size += part.size();
    }
    record.reserve(size);
    for (const std::string_view part : parts) {
        record.append(part);
    }
    return record;
}

// what() gives a C string, so a raw NUL in the name would end the message there.
std::string visible_name(std::string_view name) {
    std::string shown;
    for (const char c : name) {
        if (c == '\0') {
            shown += "\\0";
        } else {
            shown += c;
        }
    }
    return shown;
}

namespace {

// Going byte by byte is enough: every byte of a longer UTF-8 sequence is 0x80 or above, so one
// below 0x20, or 0x7F, is a character of its own.
std::optional<char32_t> first_control_character(std::string_view name) {
    for (std::size_t at = 0; at < name.size(); ++at) {
        const auto byte = static_cast<unsigned char>(name[at]);
        if (byte < 0x20 || byte == 0x7F) {
            return byte;
        }
        // U+0080 to U+009F are C2 80 to C2 9F.
        if (byte == 0xC2 && at + 1 < name.size()) {
            // After C2 the second byte equals the code point, so C2 85 gives U+0085. In C3 80 the
            // same range belongs to a printable letter, hence the test for C2.
            const auto next = static_cast<unsigned char>(name[at + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                return next;
            }
        }
    }
    return std::nullopt;
}

struct ControlWords {
    char32_t control;
    std::string_view words;
};

constexpr ControlWords kControlWords[] = {
    {0x09, "a tab"},
    {0x0A, "a line break"},
    {0x0D, "a carriage return"},
};

// Seconds as a person writes them: "5 seconds", "1 second", "0.25 seconds".
std::string seconds_in_words(std::chrono::milliseconds span) {
    const long long milliseconds = span.count();
    std::string number = std::to_string(milliseconds / 1000);
    if (const long long fraction = milliseconds % 1000; fraction != 0) {
        // Adding 1000 keeps the leading zeros: 1050 ms leaves 50, then "1050", "050" and "05", for
        // "1.05 seconds".
        std::string digits = std::to_string(1000 + fraction).substr(1);
        digits.erase(digits.find_last_not_of('0') + 1);
        number += "." + digits;
    }
    return number + (milliseconds == 1000 ? " second" : " seconds");
}

struct LeftoverWords {
    Leftover leftover;
    std::string_view words;
};

constexpr LeftoverWords kLeftoverWords[] = {
    {Leftover::Nothing, ""},
    {Leftover::Restored, "The reading was not saved, and the file is unchanged"},
    {Leftover::TakenOut, "The reading was not saved, and none of it is left in the file"},
    {Leftover::Removed, "The reading was not saved, and no file was left behind"},
    {Leftover::LeftEmpty, "The reading was not saved; the file it made is left empty"},
    {Leftover::Part, "Part of the reading was written"},
    {Leftover::Unknown, "The reading may have been written all the same"},
};

std::string control_in_name(char32_t control) {
    std::string_view words = "a control character";
    for (const ControlWords& row : kControlWords) {
        if (row.control == control) {
            words = row.words;
        }
    }
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(control));
    return "The name holds " + std::string(words) + " (" + number +
           "), which would become part of the file's name where no one could see it";
}

}  // namespace

std::string name_refusal(std::string_view name) {
    if (name.empty()) {
        return std::string(reasons::kNoName);
    }
    // Tested before the other control characters, which include NUL, so that it gets its own
    // wording.
    if (name.find('\0') != std::string_view::npos) {
        return std::string(reasons::kNulInName);
    }
    if (const auto control = first_control_character(name)) {
        return control_in_name(*control);
    }
    return {};
}

// Zero can stand for "none" because NUL is not among the characters searched for.
char first_refused_by_drives(std::string_view part) {
    const std::size_t at = part.find_first_of(":?*\"<>|");
    return at == std::string_view::npos ? '\0' : part[at];
}

std::string reasons::refused_by_drive(char character) {
    return "This drive does not allow the character \"" + std::string(1, character) +
           "\" in a name";
}

std::string words::by_number(unsigned long code) {
    return "The system reported error " + std::to_string(code);
}

std::string reasons::no_such_folder(char separator) {
    const std::string quoted = std::string("\"") + separator + "\"";
    return "A name ending in " + quoted + " names a folder, and there is no folder of that name; " +
           "leave out the " + quoted + " to save to a new file";
}

std::string reasons::separator_after_a_file(char separator) {
    const std::string quoted = std::string("\"") + separator + "\"";
    return "The " + quoted + " at the end asks for a folder, but this name is a file's; leave " +
           "out the " + quoted + " to add to that file";
}

std::string reasons::timed_out(std::chrono::milliseconds patience) {
    return "Nothing took the text within " + seconds_in_words(patience);
}

// The reason should come without a final period, since one is added before the leftover's words;
// Nothing has no words and leaves the reason as it was.
std::string reasons::with_leftover(std::string_view reason, Leftover leftover) {
    std::string text(reason);
    for (const LeftoverWords& row : kLeftoverWords) {
        if (row.leftover == leftover && !row.words.empty()) {
            text.append(". ").append(row.words);
        }
    }
    return text;
}

}  // namespace veldrim
