/*
 * Places ticks on round times. The span divided by the wanted number of steps gives the least
 * distance, and the first round step that is no shorter is used. Steps up to 14 days are counted
 * in whole seconds, longer ones in calendar months, because months differ in length.
 */
#include "platform/chart_time_ticks.h"

#include "platform/dates.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <algorithm>
#include <array>
#include <cmath>

namespace zento {
namespace {

constexpr qint64 minute = seconds_per_minute;
constexpr qint64 hour = seconds_per_hour;
constexpr qint64 day = seconds_per_day;
constexpr double days_per_month = 30.44;
constexpr double furthest_day = 2958465; // The end of the year 9999.

// Must stay ascending, since the first entry that is long enough is taken.
constexpr std::array<qint64, 22> round_seconds{1,       2,          5,          10,          15,          30,
                                               minute,  2 * minute, 5 * minute, 10 * minute, 15 * minute, 30 * minute,
                                               hour,    2 * hour,   3 * hour,   6 * hour,    12 * hour,   day,
                                               2 * day, 4 * day,    7 * day,    14 * day};

std::vector<TimeTick> ticks_by_seconds(const ChartRange& dates, qint64 step,
                                       const std::function<QString(double)>& date_text)
{
    std::vector<TimeTick> ticks;
    QString last_date;
    // Counting in whole multiples of the step keeps errors from adding up. The small allowances
    // keep a tick that rounding puts just outside either end. From day 0.26 with a 6 hour step,
    // 22464 / 21600 rounds up to 2, so the first tick is at day 0.5.
    for (auto second = qint64(std::ceil(dates.low * day / step - 1e-6)) * step; second <= dates.high * day + 1e-3;
         second += step) {
        const double date = double(second) / day;
        const QString this_date = date_text(std::floor(date));
        const QString time = time_of(date).toString(step < minute ? "HH:mm:ss" : "HH:mm");
        ticks.push_back({date, step >= day ? this_date : this_date == last_date ? time : time + '\n' + this_date});
        last_date = this_date;
    }
    return ticks;
}

std::vector<TimeTick> ticks_by_months(const ChartRange& dates, double least_months,
                                      const std::function<QString(double)>& date_text)
{
    int step = 12 * int(std::ceil(least_months / 12));
    // Goes from long to short, so the shortest step that suffices is left: 1.2 months gives 2.
    // Above 6 months whole years are used, so 20 months gives 24.
    for (const int months : {6, 3, 2, 1}) {
        if (months >= least_months)
            step = months;
    }
    std::vector<TimeTick> ticks;
    // Starts in January, before the span if need be, so that the ticks fall on the same months
    // wherever the span begins.
    for (QDate month(date_of(dates.low).year(), 1, 1); month.isValid(); month = month.addMonths(step)) {
        const DayNumber date = day_number(month);
        if (date > dates.high)
            break;
        if (date >= dates.low)
            ticks.push_back({date, date_text(date)});
    }
    return ticks;
}

QString short_date(double date)
{
    return QLocale().toString(date_of(date), QLocale::ShortFormat);
}

} // namespace

std::vector<TimeTick> time_ticks(const ChartRange& dates, int steps, const std::function<QString(double)>& date_text)
{
    // Written as a negation so that a date that is not a number is turned away too.
    if (!(std::abs(dates.low) < furthest_day && std::abs(dates.high) < furthest_day))
        return {};
    const auto& text = date_text ? date_text : short_date;
    const double least_days = dates.size() / std::max(1, steps);
    // One day in 10 steps needs 8640 seconds and gets 3 hours. A year in 10 steps needs 36.5 days,
    // more than the table holds, and goes to the months.
    const auto step = std::ranges::find_if(round_seconds, [&](qint64 seconds) { return seconds >= least_days * day; });
    return step != round_seconds.end() ? ticks_by_seconds(dates, *step, text)
                                       : ticks_by_months(dates, least_days / days_per_month, text);
}

} // namespace zento
