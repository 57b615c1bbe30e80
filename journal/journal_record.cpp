#include "journal/journal_record.h"

#include <utility>

#include "journal/journal_file.h"

namespace veldrim {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

JournalError::JournalError(std::string file_name, std::string reason)
    : std::runtime_error("Could not save to \"" + file_name + "\": " + reason),
      file_name_(std::move(file_name)),
      reason_(std::move(reason)) {}

std::string build_record(std::string_view question, std::string_view interpretation) {
    std::string record;
    record.reserve(question.size() + interpretation.size() + 3 * kLineEnd.size());
    record.append(question).append(kLineEnd).append(kLineEnd);
    record.append(interpretation).append(kLineEnd);
    return record;
}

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

std::string reasons::timed_out() {
    return "Nothing took the text within " + std::to_string(kJournalPatienceSeconds) + " seconds";
}

}  // namespace veldrim
