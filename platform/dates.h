#pragma once

#include <QDate>
#include <QTime>

#include <cstdint>

namespace zento {

/// Days since 30 December 1899, the time of day being the fraction. It has no time zone and no summer time.
using DayNumber = double;

inline constexpr int seconds_per_minute = 60;
inline constexpr int seconds_per_hour = 3600;
inline constexpr int seconds_per_day = 86400;
inline constexpr int minutes_per_day = 1440;

inline constexpr DayNumber epoch_1899 = 0;     ///< The older serial tags count seconds from here,
inline constexpr DayNumber epoch_2000 = 36526; ///< VT9000 loggers and tag files from here,
inline constexpr DayNumber epoch_2005 = 38353; ///< and Mk3 tags from here.

/// An invalid date gives day 0.
DayNumber day_number(QDate date, QTime time = QTime(0, 0));

/// The two halves of a day number, after rounding it to the second and limiting it to the years 100 to 9999.
QDate date_of(DayNumber moment);
QTime time_of(DayNumber moment);

/// Whole seconds from one moment to another, rounded to the nearest.
std::int64_t seconds_between(DayNumber from, DayNumber to);

constexpr DayNumber add_seconds(DayNumber moment, double seconds)
{
    return moment + seconds / seconds_per_day;
}

} // namespace zento
