// Starts veldrim.exe and a floor program in turn and measures, for each run,
// the time from just before the process is created until its window is up and
// its thread waits for input; then closes the window. One row for each floor:
// the bare window, and the bare window with veldrim.exe's manifest; and one
// for each peer a user might pick instead (wine's own notepad.exe), named
// after its file.
// Usage: win32_startup_runner PAIRS VELDRIM BASELINE BASELINE_WITH_MANIFEST [PEER...]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchmarks/paired_runs.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "win32_startup_runner: %s\n", what.c_str());
    std::exit(1);
}

double now_ms() {
    LARGE_INTEGER ticks, frequency;
    QueryPerformanceCounter(&ticks);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(ticks.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Search {
    DWORD process_id;
    HWND found;
};

BOOL CALLBACK note_visible_window(HWND window, LPARAM search_address) {
    auto* search = reinterpret_cast<Search*>(search_address);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->process_id && IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND visible_window_of(DWORD process_id) {
    Search search{process_id, nullptr};
    EnumWindows(note_visible_window, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

double run_once(const char* program) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::string command_line = std::string("\"") + program + "\"";

    const double started_at = now_ms();
    if (!CreateProcessA(program, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        fail(std::string("cannot start ") + program);
    }
    if (WaitForInputIdle(process.hProcess, 30000) != 0) {
        fail(std::string(program) + " never became ready for input");
    }
    HWND window = visible_window_of(process.dwProcessId);
    for (int tries = 0; !window && tries < 3000; ++tries) {
        Sleep(1);
        window = visible_window_of(process.dwProcessId);
    }
    if (!window) {
        fail(std::string(program) + " showed no window");
    }
    // A round trip through the window's thread: it has handled everything
    // that came before, the window's creation and showing included.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, 30000, &ignored);
    const double ready_at = now_ms();

    PostMessageW(window, WM_CLOSE, 0, 0);
    DWORD exit_code = 1;
    if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(process.hProcess, &exit_code) || exit_code != 0) {
        fail(std::string(program) + " did not close cleanly");
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ready_at - started_at;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 5) {
        fail("usage: win32_startup_runner PAIRS VELDRIM BASELINE BASELINE_WITH_MANIFEST [PEER...]");
    }
    const int count = std::atoi(argv[1]);
    const char* veldrim = argv[2];
    struct Floor {
        std::string figure;
        const char* program;
    };
    std::vector<Floor> floors = {{"windows start-up, bare window", argv[3]},
                                 {"windows start-up, with manifest", argv[4]}};
    for (int i = 5; i < argc; ++i) {
        const std::string path = argv[i];
        floors.push_back(
            {"windows start-up, " + path.substr(path.find_last_of("\\/") + 1), argv[i]});
    }
    for (const Floor& floor : floors) {
        // One pair first, unmeasured, so that both find the system's files warm.
        run_once(veldrim);
        run_once(floor.program);
        const veldrim::bench::Pairs startup = veldrim::bench::alternate(
            count, [&] { return run_once(veldrim); }, [&] { return run_once(floor.program); });
        veldrim::bench::print_row(floor.figure, "ms", startup);
    }
}
