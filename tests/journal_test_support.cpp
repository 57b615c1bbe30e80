/*
 * Supplies the journal tests with known records, file helpers and a scratch directory. Writers
 * append to one shared file through append_records_of(), and expect_whole_records() rebuilds the
 * same texts from writer and record numbers to see that no record was split, lost or reordered.
 * Both sides draw on the same helpers, so nothing has to be passed from writer to checker. Bare
 * file names are relative to the working directory, which SetUp() changes to a fresh one and
 * TearDown() restores.
 */
#include "tests/journal_test_support.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>
#include <vector>

#include "journal/journal_file.h"

namespace veldrim {

namespace fs = std::filesystem;

namespace {

constexpr int kRecordsEach = 200;

struct Texts {
    std::string question;
    std::string interpretation;
};

// Distinct texts of several kilobytes, so that a record split by another
// writer's bytes cannot pass for a whole one.
Texts texts_of(int writer, int number) {
    const std::string tag = std::to_string(writer) + "/" + std::to_string(number);
    // Writer 1, record 3 gives "record 1/3 ", 2051 letters b, then 4096 letters B and " end of
    // 1/3". The letters hold for writers 0 to 25.
    return {"record " + tag + " " + std::string(2048 + number, static_cast<char>('a' + writer)),
            std::string(4096, static_cast<char>('A' + writer)) + " end of " + tag};
}

std::string record_of(int writer, int number) {
    const Texts texts = texts_of(writer, number);
    return texts.question + "\r\n\r\n" + texts.interpretation + "\r\n";
}

}  // namespace

void append_records_of(int writer) {
    for (int number = 0; number < kRecordsEach; ++number) {
        const Texts texts = texts_of(writer, number);
        append_reading("shared.txt", texts.question, texts.interpretation);
    }
}

void expect_whole_records(const std::string& contents, int writers) {
    std::vector<int> done(writers, 0);
    for (std::size_t at = 0; at < contents.size();) {
        bool whole = false;
        for (int writer = 0; writer < writers && !whole; ++writer) {
            // A finished writer has no record left to expect; without the skip a surplus one
            // numbered 200 would match and be counted.
            if (done[writer] == kRecordsEach) {
                continue;
            }
            const std::string expected = record_of(writer, done[writer]);
            // compare() clamps to the bytes left, so a record cut off at the end of the contents
            // is unequal.
            if (contents.compare(at, expected.size(), expected) == 0) {
                at += expected.size();
                ++done[writer];
                whole = true;
            }
        }
        // Returns at the first bad byte; going on with `at` unchanged would loop for ever.
        ASSERT_TRUE(whole) << "no whole record begins at byte " << at;
    }
    for (int writer = 0; writer < writers; ++writer) {
        EXPECT_EQ(done[writer], kRecordsEach) << "writer " << writer;
    }
}

std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write_file(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string accented(std::size_t characters) {
    std::string text;
    for (std::size_t i = 0; i < characters; ++i) {
        text += "\xc3\xa9";
    }
    return text;
}

void expect_bytes(const fs::path& file, const std::string& expected) {
    const std::string bytes = read_file(file);
    // The four-iterator form stops at the end of the shorter range.
    const auto [differs, unused] =
        std::mismatch(bytes.begin(), bytes.end(), expected.begin(), expected.end());
    EXPECT_EQ(bytes.size(), expected.size()) << file;
    EXPECT_TRUE(bytes == expected) << file << " differs from byte " << differs - bytes.begin();
}

std::vector<fs::path> names_in(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void make_failing_scene() {
    fs::create_directory("folder");
    write_file("folder/inside.txt", "kept\r\n");
    write_file("locked.txt", "Old?\r\n\r\nOld\r\n");
}

std::map<std::string, std::string> snapshot(const fs::path& file) {
    const auto contents = [](const fs::directory_entry& entry) -> std::string {
        if (entry.is_directory()) {
            return "(directory)";
        }
        return entry.is_regular_file() ? read_file(entry.path()) : "(special file)";
    };
    std::map<std::string, std::string> state;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) {
        state[entry.path().string()] = contents(entry);
    }
    // With an error_code, a name the system rejects counts as no regular file instead of throwing.
    std::error_code unused;
    if (fs::is_regular_file(file, unused)) {
        state[file.string()] = read_file(file);
    }
    return state;
}

void JournalTest::SetUp() {
    previous_ = fs::current_path();
    std::random_device random;
    // create_directory() returns false for a directory that exists, so a clash draws another
    // number.
    for (;;) {
        dir_ = fs::temp_directory_path() / ("veldrim-journal-" + std::to_string(random()));
        if (fs::create_directory(dir_)) {
            break;
        }
    }
    fs::current_path(dir_);
}

void JournalTest::TearDown() {
    // Leaves before deleting: Windows does not remove a current directory.
    fs::current_path(previous_);
    fs::remove_all(dir_);
}

}  // namespace veldrim
