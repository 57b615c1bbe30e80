#include "engine/time_of_day.h"

#include <ctime>

namespace veldrim {

namespace {

// std::localtime shares one buffer between callers; the C library's
// thread-safe call differs in name and argument order between platforms.
std::tm local_time(std::time_t whole) {
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &whole);
#else
    localtime_r(&whole, &local);
#endif
    return local;
}

}  // namespace

float seconds_since_midnight(std::chrono::system_clock::time_point instant) {
    using namespace std::chrono;
    // Rounding down keeps the fraction in [0, 1) for instants before 1970 too.
    const auto whole = floor<seconds>(instant);
    const std::tm local = local_time(system_clock::to_time_t(whole));
    const duration<double> fraction = instant - whole;
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec +
                              fraction.count());
}

}  // namespace veldrim
