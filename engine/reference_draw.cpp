// The random draw: re-seeded from the time of day at every call.
#include <bit>
#include <chrono>
#include <cstdint>

#include "engine/reading_composer.h"
#include "engine/reference_table.h"
#include "engine/time_of_day.h"

namespace veldrim {

namespace {

// SplitMix64. Its output step is a full-avalanche mixer, so neighbouring
// seeds, such as clock readings one tick apart, give unrelated first values;
// a plain linear congruential step would give neighbouring ones.
class RandomSource {
  public:
    void seed(std::uint64_t seed) { state_ = seed; }

    // Uniform in [0, 1), from the top 24 bits: exactly a float's precision.
    float next_unit() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        z ^= z >> 31;
        return static_cast<float>(z >> 40) * 0x1p-24f;
    }

  private:
    std::uint64_t state_ = 0;
};

RandomSource source;

}  // namespace

int reference_number_from(float r) {
    // In double the product of r < 1 and 31 is exact, so it stays below 31.
    return static_cast<int>(static_cast<double>(r) * kReferenceCount) + 1;
}

int draw_reference(float time_of_day) {
    source.seed(std::bit_cast<std::uint32_t>(time_of_day));
    return reference_number_from(source.next_unit());
}

int draw_reference() {
    return draw_reference(seconds_since_midnight(std::chrono::system_clock::now()));
}

}  // namespace veldrim
