// Starts the program and the programs it is measured against in turn and
// measures, for each run, from just before the spawn: the moment of the
// first painted frame that the child reports (where it does), the moment the
// screen has settled (the last screen update before 100 ms of quiet, watched
// from outside), the screen area painted on the way, and the child's peak
// resident memory. The child is ended once the screen has settled.
// Usage: startup_runner ROUNDS -- NAME PROGRAM [ARG...] [-- NAME PROGRAM [ARG...]]...
// The first program is the one measured; each after it is a floor or a peer,
// named NAME in the rows.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "benchmarks/paired_runs.h"
#include "tests/screen_watch.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using veldrim::screen::ScreenWatch;
using veldrim::screen::Update;

struct Program {
    std::string name;
    std::vector<char*> argv;  // ends with nullptr
};

struct ChildRun {
    std::optional<double> first_paint_ms;
    double settled_ms;
    double area_mpx;
    double peak_mib;
};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "startup_runner: %s\n", what.c_str());
    std::exit(1);
}

ChildRun run_once(ScreenWatch& watch, const Program& program) {
    int pipe_ends[2];
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) {
        fail("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);

    const long long spawned_at = veldrim::screen::monotonic_ns();
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, program.argv[0], &actions, nullptr, program.argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    if (error != 0) {
        fail(std::string("cannot start ") + program.argv[0]);
    }

    const std::vector<Update> updates = watch.until_quiet(100ms, 10s);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    const bool ended = wait4(child, &status, 0, &usage) == child &&
                       ((WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) ||
                        (WIFEXITED(status) && WEXITSTATUS(status) == 0));
    if (!ended) {
        fail(program.name + " failed");
    }
    std::string output;
    char buffer[64];
    for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipe_ends[0]);

    ChildRun run{};
    if (!output.empty()) {
        run.first_paint_ms = (std::stoll(output) - spawned_at) / 1e6;
    }
    long long last = 0;
    for (const Update& update : updates) {
        if (update.where == Update::Where::Screen) {
            last = update.at_ns;
            run.area_mpx += update.rect.width * static_cast<double>(update.rect.height) / 1e6;
        }
    }
    if (last == 0) {
        fail(program.name + " drew nothing on the screen");
    }
    run.settled_ms = (last - spawned_at) / 1e6;
    run.peak_mib = usage.ru_maxrss / 1024.0;
    // The screen repainted where the window was, before the next run.
    watch.until_quiet(100ms, 500ms);
    return run;
}

std::vector<Program> programs_of(int argc, char* argv[]) {
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--") {
            if (i + 2 >= argc) {
                fail("a program needs a name and a command");
            }
            programs.push_back({argv[i + 1], {}});
            ++i;
        } else if (!programs.empty()) {
            programs.back().argv.push_back(argv[i]);
        }
    }
    for (Program& program : programs) {
        program.argv.push_back(nullptr);
    }
    return programs;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<Program> programs =
        argc > 2 ? programs_of(argc, argv) : std::vector<Program>{};
    if (programs.size() < 2) {
        fail("usage: startup_runner ROUNDS -- NAME PROGRAM [ARG...] -- NAME PROGRAM [ARG...]...");
    }
    const int count = std::atoi(argv[1]);
    ScreenWatch watch;

    // One round first, unmeasured, so that all find the libraries and the font
    // caches warm alike.
    for (const Program& program : programs) {
        run_once(watch, program);
    }

    // Against each other program: the measured one's runs and the other's,
    // round by round.
    struct Figures {
        veldrim::bench::Pairs first_paint, settled, area, memory;
    };
    std::vector<Figures> against(programs.size());
    for (int i = 0; i < count; ++i) {
        const ChildRun own = run_once(watch, programs[0]);
        for (std::size_t p = 1; p < programs.size(); ++p) {
            const ChildRun other = run_once(watch, programs[p]);
            Figures& figures = against[p];
            if (own.first_paint_ms && other.first_paint_ms) {
                figures.first_paint.veldrim.push_back(*own.first_paint_ms);
                figures.first_paint.baseline.push_back(*other.first_paint_ms);
            }
            figures.settled.veldrim.push_back(own.settled_ms);
            figures.settled.baseline.push_back(other.settled_ms);
            figures.area.veldrim.push_back(own.area_mpx);
            figures.area.baseline.push_back(other.area_mpx);
            figures.memory.veldrim.push_back(own.peak_mib);
            figures.memory.baseline.push_back(other.peak_mib);
        }
    }
    for (std::size_t p = 1; p < programs.size(); ++p) {
        const std::string& name = programs[p].name;
        if (!against[p].first_paint.veldrim.empty()) {
            veldrim::bench::print_row("start-up to the first paint, " + name, "ms",
                                      against[p].first_paint);
        }
        veldrim::bench::print_row("start-up to the settled screen, " + name, "ms",
                                  against[p].settled);
        veldrim::bench::print_row("screen area painted, " + name, "Mpx", against[p].area);
        veldrim::bench::print_row("peak memory, " + name, "MiB", against[p].memory);
    }
}
