#include "engine/time_of_day.h"

#include "engine/local_time.h"

namespace veldrim {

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
