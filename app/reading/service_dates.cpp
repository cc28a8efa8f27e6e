#include "app/reading/service_dates.h"

#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/tag_loggers.h"
#include "platform/clock.h"
#include "platform/numbers.h"

#include <algorithm>

namespace zento {
namespace {

enum Text {
    internal_fault = 206,
    return_to_supplier = 207,
    calibration_due_in = 214,
    clock_low_code = 225,
    calibration_overdue = 571,
    days_suffix = 639,
    battery_age_before = 1032,
    battery_age_after = 1033,
};

constexpr int months_per_year = 12;
constexpr int shelf_months = 36;
constexpr int operational_months = 48;
constexpr int vt450_battery_months = 47;
constexpr int vt451_battery_months = 41;

int calendar_months(QDate from, QDate to)
{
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
    return int(date_of(the_clock().now()).daysTo(due));
}

bool has_been_used(const VT45xMk3TagClass& tag)
{
    return tag.Date_of_first_use > epoch_2005;
}

OperationalLife operational_life(const VT45xMk3TagClass& tag, QDate today)
{
    QDate start = date_of(tag.Date_Of_Manufacture).addMonths(shelf_months);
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

void warn_of_calibration(const Logger& logger)
{
    const std::optional<int> days = days_until_calibration(logger);
    if (!days || *days > calibration_notice_days)
        return;
    const QString serial = "\n\n" + language_text("MULTI_GRAPH", "SERIAL") + " " + logger.Serial_No;
    if (*days < 1)
        show_warning(resource_text(calibration_overdue) + serial);
    else
        show_information(resource_text(calibration_due_in) + QString::number(*days) + resource_text(days_suffix) +
                         serial);
}

void warn_of_battery_age(const VT45xMk3TagClass& tag)
{
    const int months = calendar_months(date_of(tag.Date_of_first_use), date_of(the_clock().now()));
    const int limit = tag.logger_type == TYPE_VT450_MK3 ? vt450_battery_months : vt451_battery_months;
    if (!has_been_used(tag) || months <= limit)
        return;
    const double years = round_half_even(double(months) / months_per_year, 1);
    show_warning(resource_text(battery_age_before) + double_text(years) + resource_text(battery_age_after));
}

} // namespace zento
