/*
 * Checks how many readings a logger holds at a later moment, and how many of them came after the
 * last one stored. One function works forward from what was read, the other counts back from the
 * latest reading. Both take times in days, so the cases are written in minutes and converted.
 */
#include "app/store/stored_readings.h"

#include <gtest/gtest.h>

namespace zento::test {
namespace {

constexpr double minute = 1.0 / 24 / 60;
constexpr DayNumber read_at = 46000;

TEST(UnsavedReadings, ALoggerThatGoesOnLoggingHoldsMoreByTheIssue)
{
    const HeldReadings logging{.count = 10, .last = read_at, .interval_days = minute, .logging = true, .capacity = 15};
    struct Case {
        const char* what;
        HeldReadings read;
        double minutes_later;
        int count;
        double last_minutes;
    };
    // Whole intervals alone add readings: 2.5 minutes add 2 to the 10. A log of 15 stops after 5
    // more, or, when it wraps, stays at 15 while its last time moves on.
    const Case cases[] = {
        {"within the interval", logging, 0.9, 10, 0},
        {"two and a half intervals on", logging, 2.5, 12, 2},
        {"stopped when its log filled", logging, 60, 15, 5},
        {"overwriting its oldest",
         {.count = 10, .last = read_at, .interval_days = minute, .logging = true, .capacity = 15, .wraps = true},
         60,
         15,
         60},
        {"asleep", {.count = 10, .last = read_at, .interval_days = minute, .capacity = 15}, 60, 10, 0},
        {"before its first reading",
         {.count = 0, .last = read_at - minute, .interval_days = minute, .logging = true, .capacity = 15},
         3,
         4,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HeldReadings now = held_at(c.read, read_at + c.minutes_later * minute);
        EXPECT_EQ(now.count, c.count);
        EXPECT_NEAR((now.last - read_at) / minute, c.last_minutes, 1e-6);
    }
}

TEST(UnsavedReadings, OnlyThoseAfterTheLastStoredReadingCount)
{
    const HeldReadings held{.count = 100, .last = read_at, .interval_days = minute};
    EXPECT_EQ(readings_after(held, std::nullopt), 100);
    EXPECT_EQ(readings_after(held, read_at), 0);
    // Thirty intervals give 30 readings; a thousand would give more than are held, so the count
    // stops at 100.
    EXPECT_EQ(readings_after(held, read_at - 30 * minute), 30);
    EXPECT_EQ(readings_after(held, read_at - 1000 * minute), 100);
    EXPECT_EQ(readings_after({}, std::nullopt), 0);
}

} // namespace
} // namespace zento::test
