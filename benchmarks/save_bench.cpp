// Times the save of a typical record against the floor of the system calls a
// save cannot do without: open for appending, one write, fsync and close of
// the same bytes to a file in the same directory.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "benchmarks/paired_runs.h"
#include "engine/reading_composer.h"
#include "journal/journal_file.h"

namespace {

constexpr int kWarmUpPairs = 10;
constexpr int kPairs = 200;

template <typename Action>
double time_us(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

void raw_append(const std::filesystem::path& file, const std::string& bytes) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0 ||
        ::write(descriptor, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(descriptor) != 0 || ::close(descriptor) != 0) {
        std::perror("save_bench");
        std::exit(1);
    }
}

}  // namespace

int main() {
    // A directory of our own in the system's temporary directory, so that both
    // files live on the same file system.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "veldrim-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("save_bench: mkdtemp");
        return 1;
    }
    const std::filesystem::path directory = pattern;

    // A question of about 40 bytes and a reading of about 400 with its counsel
    // paragraph.
    const std::string question = "Will the new job bring what I hope for?";
    const std::string interpretation = veldrim::compose_reading(1, "LOVE").interpretation;
    const std::string record = question + "\r\n\r\n" + interpretation + "\r\n";
    std::fprintf(stderr, "save_bench: question %zu bytes, interpretation %zu bytes, in %s\n",
                 question.size(), interpretation.size(), directory.c_str());

    const auto save = [&] {
        return time_us(
            [&] { veldrim::append_reading(directory / "journal.txt", question, interpretation); });
    };
    const auto raw = [&] { return time_us([&] { raw_append(directory / "raw.txt", record); }); };
    veldrim::bench::alternate(kWarmUpPairs, save, raw);
    const veldrim::bench::Pairs pairs = veldrim::bench::alternate(kPairs, save, raw);
    std::filesystem::remove_all(directory);
    veldrim::bench::print_row("save", "us", pairs);
}
