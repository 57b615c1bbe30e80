/*
 * Checks seconds_since_midnight against a table of instants, each read in its own time zone. The
 * zone is process-wide state, so the fixture sets TZ before each case and puts the earlier value
 * back afterwards, which keeps the results independent of the machine's zone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>

#include "engine/time_of_day.h"

namespace veldrim {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

struct ClockCase {
    const char* name;
    const char* zone;  // a POSIX TZ rule, so that no zone database is needed
    system_clock::time_point instant;
    float seconds;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case.
void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.name << " in " << c.zone; }

// In these rules the sign is reversed: CET-1 is one hour ahead of UTC. M3.5.0 is the last Sunday
// of March, at 02:00 unless a time follows, as in /3.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kUsEastern = "EST5EDT,M3.2.0,M11.1.0";
constexpr const char* kIndia = "IST-5:30";

constexpr system_clock::time_point utc(year_month_day day, system_clock::duration time) {
    return sys_days{day} + time;
}

// Wall-clock time is expected, not time elapsed: at the spring change 01:00 UTC is 03:00, so
// 10800, though only two hours have passed since local midnight. The instant before 1970 has a
// negative count, which must still land at the end of its day.
const ClockCase kClockCases[] = {
    {"UtcMidnight", "UTC0", utc(2026y / 12 / 22, 0s), 0.0f},
    {"UtcAfternoonWithFraction", "UTC0", utc(2026y / 12 / 22, 13h + 45min + 30s + 250ms),
     49530.25f},
    {"UtcJustBeforeMidnight", "UTC0", utc(2026y / 12 / 22, 23h + 59min + 59s + 750ms), 86399.75f},
    {"UtcOneMicrosecondAfterMidnight", "UTC0", utc(2026y / 12 / 22, 1us), 1e-6f},
    {"UtcBeforeTheEpoch", "UTC0", utc(1969y / 12 / 31, 23h + 59min + 59s + 500ms), 86399.5f},
    {"HalfHourOffset", kIndia, utc(2026y / 12 / 22, 0s), 19800.0f},
    {"HalfHourOffsetLocalMidnight", kIndia, utc(2026y / 12 / 21, 18h + 30min), 0.0f},
    {"WestOfUtcJustBeforeLocalMidnight", kUsEastern, utc(2026y / 12 / 23, 4h + 59min + 59s + 500ms),
     86399.5f},
    {"WestOfUtcSummerTime", kUsEastern, utc(2026y / 7 / 1, 16h), 43200.0f},
    // Clocks go forward at 02:00 on 29 March 2026: 01:59:59 is followed by 03:00.
    {"BeforeSpringForward", kCentralEurope, utc(2026y / 3 / 29, 59min + 59s + 500ms), 7199.5f},
    {"AtSpringForward", kCentralEurope, utc(2026y / 3 / 29, 1h), 10800.0f},
    // Clocks go back at 03:00 on 25 October 2026: 02:30 comes twice.
    {"FirstHalfPastTwo", kCentralEurope, utc(2026y / 10 / 25, 30min), 9000.0f},
    {"SecondHalfPastTwo", kCentralEurope, utc(2026y / 10 / 25, 1h + 30min), 9000.0f},
};

class SecondsSinceMidnight : public testing::TestWithParam<ClockCase> {
  protected:
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) {
            // Copied, because setenv may invalidate the pointer getenv returned.
            saved_zone_ = zone;
        }
        set_zone(GetParam().zone);
    }

    void TearDown() override {
        if (saved_zone_) {
            set_zone(saved_zone_->c_str());
        } else {
            // A variable that was unset is removed again, since an empty value is not the same as
            // none.
            unsetenv("TZ");
            tzset();
        }
    }

  private:
    static void set_zone(const char* zone) {
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again; localtime_r need not do so by itself.
        tzset();
    }

    std::optional<std::string> saved_zone_;
};

TEST_P(SecondsSinceMidnight, IsTheLocalWallClockTime) {
    EXPECT_FLOAT_EQ(seconds_since_midnight(GetParam().instant), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Instants, SecondsSinceMidnight, testing::ValuesIn(kClockCases),
                         [](const testing::TestParamInfo<ClockCase>& info) {
                             // Becomes part of the test's name, so it must be unique and free of
                             // spaces.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace veldrim
