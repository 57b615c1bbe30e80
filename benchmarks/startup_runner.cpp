// Starts the program's start-up probe and the two floor programs (the bare
// window and the window with a menu bar) in turn and measures, for each run,
// the time from just before the spawn to the first painted frame that the
// child reports, and the child's peak resident memory.
// Usage: startup_runner ROUNDS VELDRIM_PROBE BARE_FLOOR MENU_BAR_FLOOR
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "benchmarks/paired_runs.h"

extern char** environ;

namespace {

struct ChildRun {
    double startup_ms;
    double peak_mib;
};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "startup_runner: %s\n", what.c_str());
    std::exit(1);
}

long long monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

ChildRun run_once(const char* program) {
    int pipe_ends[2];
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) {
        fail("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    char* argv[] = {const_cast<char*>(program), nullptr};

    const long long spawned_at = monotonic_ns();
    pid_t child = 0;
    const int error = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    if (error != 0) {
        fail(std::string("cannot start ") + program);
    }

    std::string output;
    char buffer[64];
    for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipe_ends[0]);

    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || output.empty()) {
        fail(std::string(program) + " did not report its first frame");
    }
    const long long painted_at = std::stoll(output);
    return {(painted_at - spawned_at) / 1e6, usage.ru_maxrss / 1024.0};
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        fail("usage: startup_runner ROUNDS VELDRIM_PROBE BARE_FLOOR MENU_BAR_FLOOR");
    }
    const int count = std::atoi(argv[1]);
    const char* veldrim = argv[2];
    const char* floors[] = {argv[3], argv[4]};

    // One round first, unmeasured, so that all find the libraries and the font
    // caches warm alike.
    run_once(veldrim);
    for (const char* floor : floors) {
        run_once(floor);
    }

    // Against each floor: the program's runs and that floor's, round by round.
    struct Figures {
        veldrim::bench::Pairs startup, memory;
    } against[2];
    for (int i = 0; i < count; ++i) {
        const ChildRun own = run_once(veldrim);
        for (std::size_t f = 0; f < 2; ++f) {
            const ChildRun floor = run_once(floors[f]);
            against[f].startup.veldrim.push_back(own.startup_ms);
            against[f].startup.baseline.push_back(floor.startup_ms);
            against[f].memory.veldrim.push_back(own.peak_mib);
            against[f].memory.baseline.push_back(floor.peak_mib);
        }
    }
    veldrim::bench::print_row("start-up", "ms", against[0].startup);
    veldrim::bench::print_row("start-up, menu-bar floor", "ms", against[1].startup);
    veldrim::bench::print_row("peak memory", "MiB", against[0].memory);
    veldrim::bench::print_row("peak memory, menu-bar floor", "MiB", against[1].memory);
}
