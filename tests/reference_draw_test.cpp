#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <set>

#include "engine/reading_composer.h"
#include "engine/reference_table.h"
#include "engine/time_of_day.h"

namespace veldrim {
namespace {

// Chi-square of the counts of numbers 1 to 31 against an even spread.
template <typename Draw>
double chi_square(int draws, Draw draw) {
    std::array<int, kReferenceCount + 1> counts{};
    for (int i = 0; i < draws; ++i) {
        const int number = draw(i);
        EXPECT_GE(number, 1);
        EXPECT_LE(number, kReferenceCount);
        if (number >= 1 && number <= kReferenceCount) {
            ++counts[number];
        }
    }
    const double expected = static_cast<double>(draws) / kReferenceCount;
    double sum = 0;
    for (int number = 1; number <= kReferenceCount; ++number) {
        sum += (counts[number] - expected) * (counts[number] - expected) / expected;
    }
    return sum;
}

// 30 degrees of freedom: an even draw exceeds this with probability 0.001.
constexpr double kChiSquareBound = 59.70;

TEST(DrawReference, EvenOverADayOfClockReadings) {
    constexpr int kDraws = 310'000;
    const double chi = chi_square(
        kDraws, [](int i) { return draw_reference(static_cast<float>(86400.0 * i / kDraws)); });
    EXPECT_LT(chi, kChiSquareBound);
}

// Clock readings one float step apart must not give neighbouring numbers.
TEST(DrawReference, EvenOverNeighbouringClockReadings) {
    for (float start : {0.0f, 1.5f, 43200.25f, 86399.0f}) {
        SCOPED_TRACE(start);
        float t = start;
        int previous = draw_reference(t);
        int close_pairs = 0;
        constexpr int kDraws = 31 * 300;
        const double chi = chi_square(kDraws, [&](int) {
            t = std::nextafter(t, 1e9f);
            const int number = draw_reference(t);
            close_pairs += std::abs(number - previous) <= 1;
            previous = number;
            return number;
        });
        EXPECT_LT(chi, kChiSquareBound);
        // An independent draw lands within one of the last number 91 times in
        // 961. Far more means neighbouring readings give neighbouring numbers;
        // far fewer, a lattice such as a plain linear congruential step makes.
        EXPECT_GT(close_pairs, kDraws * 0.07);
        EXPECT_LT(close_pairs, kDraws * 0.12);
    }
}

TEST(DrawReference, SameClockReadingSameNumber) {
    EXPECT_EQ(draw_reference(12345.678f), draw_reference(12345.678f));
}

TEST(DrawReference, ClockDrawStaysInRange) {
    for (int i = 0; i < 1000; ++i) {
        const int number = draw_reference();
        ASSERT_GE(number, 1);
        ASSERT_LE(number, kReferenceCount);
    }
}

// The draw without arguments is the draw at the clock's reading when it is
// called: each call is bracketed by two readings, and its number must be one
// that some reading between them gives.
TEST(DrawReference, FollowsTheClock) {
    using std::chrono::system_clock;
    constexpr int kChecks = 200;
    // Just after midnight a float steps in far less than a call takes; such
    // brackets hold too many readings to walk and are passed over.
    constexpr int kMaxReadings = 1 << 16;
    int checks = 0;
    for (int attempt = 0; attempt < 100 * kChecks && checks < kChecks; ++attempt) {
        const float before = seconds_since_midnight(system_clock::now());
        const int number = draw_reference();
        const float after = seconds_since_midnight(system_clock::now());
        if (after < before) {
            continue;  // midnight passed, or the clock was set back
        }
        std::set<int> possible;
        int readings = 0;
        for (float t = before; t <= after && readings < kMaxReadings;
             t = std::nextafter(t, 1e9f), ++readings) {
            possible.insert(draw_reference(t));
        }
        if (readings == kMaxReadings) {
            continue;
        }
        ++checks;
        EXPECT_TRUE(possible.contains(number))
            << number << " drawn between clock readings " << before << " and " << after;
    }
    EXPECT_EQ(checks, kChecks);
}

TEST(ReferenceNumberFrom, MapsTheUnitIntervalOntoEqualSlices) {
    const float just_below_one = std::nextafter(1.0f, 0.0f);
    const struct {
        float r;
        int number;
    } cases[] = {
        {0.0f, 1},
        {std::nextafter(1.0f / 31, 0.0f), 1},
        {1.0f / 31 + 1e-6f, 2},
        {0.5f, 16},
        {std::nextafter(30.0f / 31, 0.0f), 30},
        {30.0f / 31 + 1e-6f, 31},
        {just_below_one, 31},
        {std::nextafter(just_below_one, 0.0f), 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(reference_number_from(c.r), c.number);
    }
}

}  // namespace
}  // namespace veldrim
