/*
 * Converts between Qt dates and day numbers; both halves of a day number come from one rounded
 * count of seconds, so they agree around midnight.
 */
#include "platform/dates.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace zento {
namespace {

constexpr qint64 julian_day_of_day_zero = 2415019;
constexpr DayNumber first_moment = -657434;                 // 1 January 100
constexpr DayNumber last_moment = add_seconds(2958466, -1); // the last second of 9999

/// Damaged files and loggers deliver any bit pattern as a date.
DayNumber limited(DayNumber moment)
{
    // NaN is tested first because clamp would hand it on to the integer conversion.
    return std::isnan(moment) ? 0 : std::clamp(moment, first_moment, last_moment);
}

} // namespace

DayNumber day_number(QDate date, QTime time)
{
    if (!date.isValid())
        return 0;
    return add_seconds(DayNumber(date.toJulianDay() - julian_day_of_day_zero), time.msecsSinceStartOfDay() / 1000.0);
}

QDate date_of(DayNumber moment)
{
    // Counting from the earliest moment keeps the seconds non-negative, so the division rounds
    // down: -0.25 gives 657433 days, hence 29 December 1899, with 18:00 from time_of.
    const qint64 days = seconds_between(first_moment, moment) / seconds_per_day;
    return QDate::fromJulianDay(julian_day_of_day_zero + qint64(first_moment) + days);
}

QTime time_of(DayNumber moment)
{
    return QTime::fromMSecsSinceStartOfDay(int(seconds_between(first_moment, moment) % seconds_per_day) * 1000);
}

std::int64_t seconds_between(DayNumber from, DayNumber to)
{
    return std::int64_t(round_half_even((limited(to) - limited(from)) * seconds_per_day));
}

} // namespace zento
