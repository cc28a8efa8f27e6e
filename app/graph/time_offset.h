#pragma once

#include "platform/dates.h"

#include <array>
#include <cstdint>

namespace zento {

/// How far a logger is moved along the overlay's time axis: a signed count of each unit.
struct TimeOffset {
    int Offset_Seconds = 0;
    int Offset_Minutes = 0;
    int Offset_Hours = 0;
    int Offset_Days = 0;
    int Offset_Weeks = 0;
    int Offset_Years = 0;

    /// Takes whole units, largest first. All counts have the sign of `seconds`.
    static TimeOffset split(std::int64_t seconds);

    std::int64_t seconds() const;

    bool operator==(const TimeOffset&) const = default;
};

struct ShiftUnit {
    int TimeOffset::*count;
    int seconds;
    int reach;               ///< How far the bar goes either way.
    const char* caption_key; ///< In section TIME of the language file.
};

/// Smallest first. A year is always 365 days.
inline constexpr std::array<ShiftUnit, 6> shift_units{{
    {&TimeOffset::Offset_Seconds, 1, 90, "Secs"},
    {&TimeOffset::Offset_Minutes, seconds_per_minute, 59, "Mins"},
    {&TimeOffset::Offset_Hours, seconds_per_hour, 23, "Hours"},
    {&TimeOffset::Offset_Days, seconds_per_day, 366, "Days"},
    {&TimeOffset::Offset_Weeks, 7 * seconds_per_day, 52, "Weeks"},
    {&TimeOffset::Offset_Years, 365 * seconds_per_day, 15, "Years"},
}};

} // namespace zento
