/*
 * Turns day numbers and counts of seconds into text for people, and reads typed dates back. Dates
 * and times follow the default QLocale through the patterns of locale_info, looked up anew in each
 * call, so a change of language shows at once. Intervals come in two styles: a decimal number with
 * one unit word from language_text(), or whole units side by side with words from resource_text().
 */
#include "app/core/local_dates.h"

#include "app/core/locale_info.h"
#include "app/core/texts.h"
#include "platform/numbers.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace zento {
namespace {

enum UnitText { secs_text = 1015, mins_text = 1017, hours_text = 1019, days_text = 1021, day_text, weeks_text };

constexpr int minutes_per_hour = 60;
constexpr int hours_per_day = 24;
constexpr int days_per_week = 7;
constexpr int days_per_year = 365;

QString interval(double number, const char* section, const char* key)
{
    return double_text(number) + ' ' + language_text(section, key);
}

/// An interval of more than an hour. Each unit comes from the rounded one before it; the exact length picks the unit.
QString long_interval(qint64 seconds, const char* section, const char* hours_key)
{
    // For example, 100000 seconds give 1666.67 minutes, from these 27.78 hours, and from these
    // 1.16 days; as the length lies between a day and a year, the days are shown.
    const double minutes = round_half_even(static_cast<double>(seconds) / seconds_per_minute, 2);
    const double hours = round_half_even(minutes / minutes_per_hour, 2);
    const double days = round_half_even(hours / hours_per_day, 2);
    if (seconds < seconds_per_day)
        return interval(hours, section, hours_key);
    if (seconds < qint64{days_per_year} * seconds_per_day)
        return interval(days, section, seconds == seconds_per_day ? "Day" : "Days");
    return interval(round_half_even(days / days_per_year, 1), section, "Years");
}

QString counted(qint64 count, UnitText unit, const char* gap = " ")
{
    return QString::number(count) + gap + resource_text(unit);
}

// Units are cut off, not rounded, and the remainder goes to the next smaller unit: 125 seconds
// give 2 minutes and 5 seconds, 90000 seconds give 1 day and 1 hour. The length must not be
// negative.
QString span_text(qint64 seconds)
{
    constexpr int days_before_weeks = 30;
    constexpr int days_before_whole_weeks = 84;

    const qint64 minutes = seconds / seconds_per_minute;
    const qint64 hours = minutes / minutes_per_hour;
    const qint64 days = hours / hours_per_day;
    const qint64 weeks = days / days_per_week;

    // Up to 119 seconds are shown as seconds alone, so the minutes in the next case start at 2.
    if (minutes < 2)
        return counted(seconds, secs_text);
    if (hours < 1)
        return counted(minutes, mins_text) + "  " + counted(seconds % seconds_per_minute, secs_text);
    if (days < 1)
        return counted(hours, hours_text) + ' ' + counted(minutes % minutes_per_hour, mins_text, "");
    if (days < days_before_weeks)
        return counted(days, days_text) + ' ' + counted(hours % hours_per_day, hours_text);
    if (days < days_before_whole_weeks)
        return counted(weeks, weeks_text) + ' ' + counted(days % days_per_week, days_text);
    // From 84 days on the weeks stand alone, rounded up when five or six days are left over: 88
    // days give 12 weeks, 89 days give 13.
    return counted(days % days_per_week > 4 ? weeks + 1 : weeks, weeks_text);
}

/// People leave out leading zeros.
QDate typed_day(const QString& text)
{
    QString pattern = local_date_pattern();
    const QDate day = QLocale().toDate(text, pattern);
    // The second attempt shortens the pattern, so that "5/3/2024" is read where "dd/MM/yyyy" is
    // expected.
    return day.isValid() ? day : QLocale().toDate(text, pattern.replace("dd", "d").replace("MM", "M"));
}

/// People leave out the seconds, and the 24-hour clock is understood everywhere.
QTime typed_time(const QString& text)
{
    const QLocale locale;
    // The first pattern that fits wins, and the locale's own come before the 24-hour ones. An
    // invalid time tells the caller that none fitted.
    for (const QString& pattern :
         QStringList{Get_Locale_Time_Format(), locale.timeFormat(QLocale::ShortFormat), "H:mm:ss", "H:mm"}) {
        if (const QTime time = locale.toTime(text, pattern); time.isValid())
            return time;
    }
    return {};
}

} // namespace

QString Format_Local_Date(DayNumber date, bool with_time)
{
    constexpr int buddhist_era_offset = 543;

    const QLocale locale;
    QDate day = date_of(date);
    if (locale.language() == QLocale::Thai && day.year() < 1970)
        day = day.addYears(buddhist_era_offset);
    const QString text = locale.toString(day, local_date_pattern());
    return with_time ? text + ' ' + format_local_time(date) : text;
}

QString format_local_time(DayNumber date)
{
    return QLocale().toString(time_of(date), Get_Locale_Time_Format());
}

std::optional<DayNumber> parse_local_date(const QString& text)
{
    // Date and time are read apart, since a QDateTime refuses the hour that summer time skips. Either may hold blanks.
    const QStringList words = text.trimmed().split(' ', Qt::SkipEmptyParts);
    // The date takes one word at first, then one more in each round, and the time gets what is
    // left. "05/03/2024 14:30" is settled in the first round; a date that itself holds blanks
    // needs more. With no words left over the time is midnight, and a blank text never enters the
    // loop.
    for (qsizetype count = 1; count <= words.size(); ++count) {
        const QDate date = typed_day(words.first(count).join(' '));
        const QString rest = words.sliced(count).join(' ');
        const QTime time = rest.isEmpty() ? QTime(0, 0) : typed_time(rest);
        if (date.isValid() && time.isValid())
            return day_number(date, time);
    }
    return std::nullopt;
}

QString Format_Date_Difference(DayNumber first, DayNumber second)
{
    const qint64 seconds = seconds_between(second, first);
    // The sign is taken off first, since span_text() would show any negative length in seconds
    // alone.
    return (seconds < 0 ? "-" : "") + span_text(std::abs(seconds));
}

QString Format_Seconds_Interval_Text(qint64 seconds)
{
    constexpr const char* section = "TIME";
    constexpr int most_seconds = 180;

    const auto count = static_cast<double>(std::max<qint64>(seconds, 0));
    // With this limit 180 seconds are still shown as seconds, while 181 become 3.02 minutes. A
    // negative interval is shown as 0.
    if (seconds <= most_seconds)
        return interval(count, section, seconds <= 1 ? "Sec" : "Secs");
    if (seconds < seconds_per_hour)
        return interval(round_half_even(count / seconds_per_minute, 2), section, "Mins");
    return long_interval(seconds, section, seconds == seconds_per_hour ? "Hour" : "Hours");
}

QString Format_Minutes_Interval_Text(qint64 minutes)
{
    constexpr const char* section = "VT9000_ISSUE_FORM";

    if (minutes <= minutes_per_hour)
        return interval(static_cast<double>(std::max<qint64>(minutes, 0)), section, minutes <= 1 ? "Min" : "Mins");
    // For example, 61 minutes become 3660 seconds and are shown as 1.02 hours.
    return long_interval(minutes * seconds_per_minute, section, "hours");
}

QString Format_Day_Span_Text(double days)
{
    const qint64 seconds = seconds_between(0, std::abs(days));
    const qint64 whole_days = seconds / seconds_per_day;

    QString text = days < 0 ? "-" : "";
    // Weeks appear from 14 days on: 15 days give 2 weeks and 1 day, while 13 stay days. A single
    // day has its own word, and below one day only the clock time is left.
    if (whole_days >= 2LL * days_per_week)
        text += counted(whole_days / days_per_week, weeks_text, "") + ' ' +
                counted(whole_days % days_per_week, days_text, "") + ' ';
    else if (whole_days > 1)
        text += counted(whole_days, days_text, "") + ' ';
    else if (whole_days == 1)
        text += counted(1, day_text) + ' ';
    return text + time_of(std::abs(days)).toString("HH:mm:ss");
}

QString clock_text(qint64 seconds)
{
    // The two digits are a minimum, so longer hours are not cut: 90061 seconds give "25:01:01".
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / seconds_per_hour,
                             seconds % seconds_per_hour / seconds_per_minute, seconds % seconds_per_minute);
}

QString Format_Seconds_As_Min_Sec(qint64 seconds)
{
    return QString("%1m %2s").arg(seconds / seconds_per_minute).arg(seconds % seconds_per_minute);
}

} // namespace zento
