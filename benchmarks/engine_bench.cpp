// The reading engine on its own: drawing a reference and composing a reading.
#include <benchmark/benchmark.h>

#include "engine/reading_composer.h"

namespace {

void draw_reference(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(veldrim::draw_reference());
    }
}
BENCHMARK(draw_reference);

// Walks all references so that short and long rows both count.
void compose_reading(benchmark::State& state, std::optional<std::string_view> category) {
    int number = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(veldrim::compose_reading(number % 31 + 1, category));
        ++number;
    }
}
BENCHMARK_CAPTURE(compose_reading, no_category, std::nullopt);
BENCHMARK_CAPTURE(compose_reading, with_category, "LOVE");

}  // namespace

BENCHMARK_MAIN();
