#include "tests/journal_test_support.h"

#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

namespace veldrim {

namespace fs = std::filesystem;

std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write_file(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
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
    std::error_code unused;
    if (fs::is_regular_file(file, unused)) {
        state[file.string()] = read_file(file);
    }
    return state;
}

void JournalTest::SetUp() {
    previous_ = fs::current_path();
    std::random_device random;
    for (;;) {
        dir_ = fs::temp_directory_path() / ("veldrim-journal-" + std::to_string(random()));
        if (fs::create_directory(dir_)) {
            break;
        }
    }
    fs::current_path(dir_);
}

void JournalTest::TearDown() {
    fs::current_path(previous_);
    fs::remove_all(dir_);
}

}  // namespace veldrim
