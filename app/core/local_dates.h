#pragma once

#include "platform/dates.h"

#include <QString>

#include <optional>

namespace zento {

/// The date in the user's order and separators with a four-digit year; `with_time` adds the time with seconds.
QString Format_Local_Date(DayNumber date, bool with_time);

/// The time of day alone, as Format_Local_Date() writes it.
QString format_local_time(DayNumber date);

/// Reads back what Format_Local_Date() writes, with or without the time.
std::optional<DayNumber> parse_local_date(const QString& text);

/// The span between two dates in its largest fitting units; it starts with "-" when `second` is the later one.
QString Format_Date_Difference(DayNumber first, DayNumber second);

/// An interval as a number and one unit word, such as "3.02 Mins".
QString Format_Seconds_Interval_Text(qint64 seconds);
QString Format_Minutes_Interval_Text(qint64 minutes);

/// A span of days as weeks, days and "HH:MM:SS".
QString Format_Day_Span_Text(double days);

/// "HH:MM:SS", where the hours go on beyond a day.
QString clock_text(qint64 seconds);

/// Such as "2m 5s".
QString Format_Seconds_As_Min_Sec(qint64 seconds);

} // namespace zento
