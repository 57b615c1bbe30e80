// Measuring a figure against its floor in alternating runs (A B A B ...), so
// that drift of the machine during a run touches both alike, and printing the
// result as one tab-separated row for scripts/run-benchmarks.sh.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

namespace veldrim::bench {

struct Pairs {
    std::vector<double> veldrim;
    std::vector<double> baseline;
};

// Runs `measure_veldrim` and `measure_baseline` in turn, `count` times each;
// each returns one measurement.
template <typename Veldrim, typename Baseline>
Pairs alternate(int count, Veldrim measure_veldrim, Baseline measure_baseline) {
    Pairs pairs;
    for (int i = 0; i < count; ++i) {
        pairs.veldrim.push_back(measure_veldrim());
        pairs.baseline.push_back(measure_baseline());
    }
    return pairs;
}

inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// figure, median of the program's runs, median of the floor's runs, and the
// median of the ratios of the pairs.
inline void print_row(std::string_view figure, std::string_view unit, const Pairs& pairs) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < pairs.veldrim.size(); ++i) {
        ratios.push_back(pairs.veldrim[i] / pairs.baseline[i]);
    }
    const auto unit_text = static_cast<int>(unit.size());
    std::printf("%.*s\t%.3f %.*s\t%.3f %.*s\t%.3f\n", static_cast<int>(figure.size()),
                figure.data(), median(pairs.veldrim), unit_text, unit.data(),
                median(pairs.baseline), unit_text, unit.data(), median(ratios));
    std::fflush(stdout);
}

}  // namespace veldrim::bench
