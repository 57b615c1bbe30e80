// The clock reading the draw is seeded with.
#pragma once

#include <chrono>

namespace veldrim {

// Seconds since local midnight at `instant`, with the fraction, in the time
// zone the C library is set to: wall-clock time, so a day with a daylight
// saving change skips or repeats an hour of readings.
float seconds_since_midnight(std::chrono::system_clock::time_point instant);

}  // namespace veldrim
