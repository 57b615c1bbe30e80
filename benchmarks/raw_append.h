// The floor a save is measured against: open for appending, one write, fsync
// and close of the same bytes, to a file in the same temporary directory.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace veldrim::bench {

// The time `action` takes, in microseconds.
template <typename Action>
double time_us(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

inline void raw_append(const std::filesystem::path& file, std::string_view bytes) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0 ||
        ::write(descriptor, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(descriptor) != 0 || ::close(descriptor) != 0) {
        std::perror("raw_append");
        std::exit(1);
    }
}

// A directory of the benchmark's own in the system's temporary directory, so
// that the saved file and the floor's live on the same file system.
inline std::filesystem::path make_bench_directory() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "veldrim-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return pattern;
}

}  // namespace veldrim::bench
