// Checks the journal files a session of random input left behind: each holds
// nothing but whole records (question CR LF CR LF interpretation CR LF) in
// UTF-8 with every line break CR LF; with --ending, the first file also ends
// with a record of that question and a reading as SEARCH composes it.
// Usage: whole_records_check [--ending QUESTION] FILE [FILE...]
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reading_composer.h"
#include "engine/reference_table.h"
#include "tests/whole_utf8.h"

namespace {

// The lines of `bytes`, each ended by CR LF, or nothing when a line is
// unended or a CR or LF stands alone.
std::optional<std::vector<std::string_view>> crlf_lines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find_first_of("\r\n");
        if (end == std::string_view::npos || bytes.substr(end, 2) != "\r\n") {
            return std::nullopt;
        }
        lines.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 2);
    }
    return lines;
}

// Whether the lines split into records. As lines, a record is its
// question's lines (one at least, perhaps empty), an empty line, and its
// interpretation's lines (one at least). Working back from the end: lines
// from i on split when, past the first empty line after i and at least one
// more line, the rest splits from some line on.
bool splits_into_records(const std::vector<std::string_view>& lines) {
    const std::size_t count = lines.size();
    // rest_splits[k]: the lines from some line at or after k on split.
    std::vector<bool> rest_splits(count + 2, false);
    rest_splits[count] = true;
    std::size_t first_empty_after = count;
    for (std::size_t i = count; i-- > 0;) {
        const bool splits = first_empty_after + 2 <= count && rest_splits[first_empty_after + 2];
        rest_splits[i] = splits || rest_splits[i + 1];
        if (i == 0) {
            return splits;
        }
        if (lines[i].empty()) {
            first_empty_after = i;
        }
    }
    return true;  // no lines: no records, all whole
}

// How many of the file's last bytes a record of `question` and a reading of
// any reference, with any category or none, takes; 0 when it ends otherwise.
std::size_t final_record_size(std::string_view bytes, const std::string& question) {
    std::vector<std::optional<std::string_view>> categories = {std::nullopt};
    categories.insert(categories.end(), veldrim::kCategories.begin(), veldrim::kCategories.end());
    for (int number = 1; number <= veldrim::kReferenceCount; ++number) {
        for (const auto& category : categories) {
            const std::string record = question + "\r\n\r\n" +
                                       veldrim::compose_reading(number, category).interpretation +
                                       "\r\n";
            if (bytes.ends_with(record)) {
                return record.size();
            }
        }
    }
    return 0;
}

bool check(const std::string& name, std::string_view bytes, const std::string* final_question) {
    std::cout << name << ": " << bytes.size() << " bytes\n";
    if (!veldrim::whole_utf8(bytes)) {
        std::cerr << name << ": not UTF-8 throughout\n";
        return false;
    }
    if (final_question) {
        const std::size_t size = final_record_size(bytes, *final_question);
        if (size == 0) {
            std::cerr << name << ": does not end with the final record\n";
            return false;
        }
        bytes.remove_suffix(size);
    }
    if (bytes.empty() && !final_question) {
        std::cerr << name << ": holds no record\n";
        return false;
    }
    const auto lines = crlf_lines(bytes);
    if (!lines) {
        std::cerr << name << ": holds a line break other than CR LF, or an unended line\n";
        return false;
    }
    if (!splits_into_records(*lines)) {
        std::cerr << name << ": does not split into whole records\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<std::string> ending;
    if (args.size() >= 2 && args[0] == "--ending") {
        ending = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) {
        std::cerr << "usage: whole_records_check [--ending QUESTION] FILE [FILE...]\n";
        return 2;
    }
    bool whole = true;
    for (const std::string& name : args) {
        std::ifstream file(name, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        const bool first = &name == &args.front();
        whole = check(name, bytes, first && ending ? &*ending : nullptr) && whole;
    }
    return whole ? 0 : 1;
}
