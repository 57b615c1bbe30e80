// Times a press of SEARCH, from the call to the reading painted in both boxes,
// against the floor of setting the same kind of texts into the same two boxes
// of the same window directly.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

#include "benchmarks/paired_runs.h"
#include "engine/reading_composer.h"
#include "ui/qt/main_window.h"

namespace {

constexpr int kWarmUpPairs = 50;
constexpr int kPairs = 2000;

// Runs `action` and then, at once, what the event loop would do next: deliver
// the posted events, among them the layout and repaint requests that paint
// both boxes and flush them to the screen. Should the window system hold a
// repaint back for its update timer, the update request that follows asks for
// it without waiting. Gives the time in microseconds.
template <typename Action>
double time_until_painted(QWidget& window, Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    QCoreApplication::sendPostedEvents();
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &update);
    const auto end = std::chrono::steady_clock::now();
    QCoreApplication::processEvents();
    return std::chrono::duration<double, std::micro>(end - start).count();
}

// The readings of all references for `category`, as the boxes show them:
// Qt's text boxes hold LF line breaks.
std::vector<std::pair<QString, QString>> shown_readings(std::optional<std::string_view> category) {
    std::vector<std::pair<QString, QString>> readings;
    for (int number = 1; number <= 31; ++number) {
        const veldrim::Reading reading = veldrim::compose_reading(number, category);
        readings.emplace_back(QString::fromStdString(reading.name),
                              QString::fromStdString(reading.interpretation)
                                  .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    return readings;
}

}  // namespace

int main(int, char* argv[]) {
    int argument_count = 1;
    QApplication application(argument_count, argv);
    veldrim::MainWindow window;
    window.open();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "reading_bench: the window was never shown\n");
        return 1;
    }
    // Let the window manager finish placing the window before timing.
    QTest::qWait(300);

    // A typical reading carries a counsel paragraph.
    window.handlers().op_Click(1);
    auto* selected = window.findChild<QLineEdit*>(QStringLiteral("selected"));
    auto* interp = window.findChild<QPlainTextEdit*>(QStringLiteral("interp"));
    const auto readings = shown_readings(window.handlers().current_category());

    std::size_t next = 0;
    const auto search = [&] {
        return time_until_painted(window, [&] { window.handlers().search_Click(); });
    };
    const auto set_texts = [&] {
        const auto& [name, interpretation] = readings[next++ % readings.size()];
        return time_until_painted(window, [&] {
            selected->setText(name);
            interp->setPlainText(interpretation);
        });
    };
    veldrim::bench::alternate(kWarmUpPairs, search, set_texts);
    veldrim::bench::print_row("reading", "us",
                              veldrim::bench::alternate(kPairs, search, set_texts));
}
