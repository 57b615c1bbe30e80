// Times the save of a typical record against the floor of the system calls a
// save cannot do without: open for appending, one write, fsync and close of
// the same bytes to a file in the same directory.
#include <cstdio>
#include <filesystem>
#include <string>

#include "benchmarks/paired_runs.h"
#include "benchmarks/raw_append.h"
#include "engine/reading_composer.h"
#include "journal/journal_file.h"

namespace {

constexpr int kWarmUpPairs = 10;
constexpr int kPairs = 200;

}  // namespace

int main() {
    using veldrim::bench::time_us;
    const std::filesystem::path directory = veldrim::bench::make_bench_directory();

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
    const auto raw = [&] {
        return time_us([&] { veldrim::bench::raw_append(directory / "raw.txt", record); });
    };
    veldrim::bench::alternate(kWarmUpPairs, save, raw);
    const veldrim::bench::Pairs pairs = veldrim::bench::alternate(kPairs, save, raw);
    std::filesystem::remove_all(directory);
    veldrim::bench::print_row("save", "us", pairs);
}
