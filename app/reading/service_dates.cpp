/*
 * Derives service deadlines from a logger's stored dates by calendar arithmetic. Calibration and
 * battery age are measured against the program's clock, while the operational life is measured
 * against the day that the caller passes in.
 */
#include "app/reading/service_dates.h"

#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/mk3_tag_logger.h"
#include "platform/clock.h"
#include "platform/numbers.h"

#include <algorithm>

namespace zento {
namespace {

enum Text {
    internal_fault = 206,
    return_to_supplier = 207,
    clock_low_code = 225,
};

constexpr int months_per_year = 12;
constexpr int shelf_months = 36;
constexpr int operational_months = 48;

int calendar_months(QDate from, QDate to)
{
    // Days of the month are ignored: 31 January to 1 February counts as 1 month. The result is
    // negative when `to` lies in an earlier month.
    return (to.year() - from.year()) * months_per_year + to.month() - from.month();
}

} // namespace

std::optional<int> days_until_calibration(const Logger& logger)
{
    return days_until_calibration(date_of(logger.Date_Of_Calibration));
}

std::optional<int> days_until_calibration(QDate calibrated)
{
    if (Software_Settings.cal_interval_months == 0)
        return std::nullopt;
    const QDate due = calibrated.addMonths(Software_Settings.cal_interval_months);
    // Negative once the date has passed: due on 10 March and asked on 15 March gives -5.
    return int(date_of(the_clock().now()).daysTo(due));
}

bool has_been_used(const VT45xMk3TagClass& tag)
{
    return tag.Date_of_first_use > epoch_2005;
}

OperationalLife operational_life(const VT45xMk3TagClass& tag, QDate today)
{
    QDate start = date_of(tag.Date_Of_Manufacture).addMonths(shelf_months);
    // First use can only bring the start forward. A tag made in January 2020 starts by January
    // 2023 at the latest; used first in June 2021, it starts then and expires in June 2025.
    if (has_been_used(tag))
        start = std::min(start, date_of(tag.Date_of_first_use));
    const QDate expiry = start.addMonths(operational_months);
    return {start, expiry, calendar_months(today, expiry)};
}

QString clock_fault_text()
{
    return resource_text(internal_fault) + "\n" + resource_text(return_to_supplier) + "\n\n" +
           resource_text(clock_low_code);
}

std::optional<double> worn_battery_years(const VT45xMk3TagClass& tag, int battery_months)
{
    const int months = calendar_months(date_of(tag.Date_of_first_use), date_of(the_clock().now()));
    if (!has_been_used(tag) || months <= battery_months)
        return std::nullopt;
    // Counts all the time since first use, not just the excess: 30 months against a battery life
    // of 24 gives 2.5, while exactly 24 gives nothing.
    return round_half_even(double(months) / months_per_year, 1);
}

} // namespace zento
