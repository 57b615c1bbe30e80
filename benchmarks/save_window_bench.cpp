// Times the save of a 10 MB reading through the window, from SAVE TEXT FILE's
// handler reading the boxes to the record flushed, against the floor of
// appending the same bytes: the window's own share is reading its boxes and
// converting their line breaks.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <string>

#include "benchmarks/paired_runs.h"
#include "benchmarks/raw_append.h"
#include "engine/reading_composer.h"
#include "ui/qt/main_window.h"
#include "ui/qt/message_box.h"

namespace {

constexpr int kWarmUpPairs = 2;
constexpr int kPairs = 15;
constexpr std::size_t kReadingBytes = 10 * 1024 * 1024;

// Readings of every reference one after another, as a user might gather them
// in the box, until there are `bytes` of them.
std::string long_reading(std::size_t bytes) {
    std::string reading;
    for (int number = 1; reading.size() < bytes; number = number % 31 + 1) {
        reading += veldrim::compose_reading(number, "LOVE").interpretation + "\r\n\r\n";
    }
    return reading;
}

}  // namespace

int main(int, char* argv[]) {
    using veldrim::bench::time_us;
    int argument_count = 1;
    QApplication application(argument_count, argv);
    veldrim::MainWindow window;
    window.open();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "save_window_bench: the window was never shown\n");
        return 1;
    }
    // A failed save would wait for its message box to be answered.
    veldrim::MessageBox::set_answer([](QMessageBox& box) {
        std::fprintf(stderr, "save_window_bench: %s\n", qPrintable(box.text()));
        std::exit(1);
    });
    const std::filesystem::path directory = veldrim::bench::make_bench_directory();
    const std::filesystem::path saved = directory / "journal.txt";
    const std::filesystem::path raw = directory / "raw.txt";

    const std::string question = "Will the new job bring what I hope for?";
    const std::string interpretation = long_reading(kReadingBytes);
    const std::string record = question + "\r\n\r\n" + interpretation + "\r\n";
    window.set_text(veldrim::layout::Box::quest, question);
    window.set_text(veldrim::layout::Box::interp, interpretation);
    window.set_text(veldrim::layout::Box::sav, saved.string());
    QCoreApplication::processEvents();
    std::fprintf(stderr, "save_window_bench: record %zu bytes, in %s\n", record.size(),
                 directory.c_str());

    // Each run appends to a file of its own that the next run starts without.
    const auto save = [&] {
        const double us = time_us([&] { window.handlers().sv_Click(); });
        if (std::filesystem::file_size(saved) != record.size()) {
            std::fprintf(stderr, "save_window_bench: the save wrote a record of another size\n");
            std::exit(1);
        }
        std::filesystem::remove(saved);
        return us;
    };
    const auto floor = [&] {
        const double us = time_us([&] { veldrim::bench::raw_append(raw, record); });
        std::filesystem::remove(raw);
        return us;
    };
    veldrim::bench::alternate(kWarmUpPairs, save, floor);
    const veldrim::bench::Pairs pairs = veldrim::bench::alternate(kPairs, save, floor);
    std::filesystem::remove_all(directory);
    veldrim::bench::print_row("save 10 MB", "us", pairs);
}
