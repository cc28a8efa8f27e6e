#include "app/reading/windows/service_warnings.h"

#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/loggers/mk3_tag_logger.h"
#include "app/reading/service_dates.h"
#include "platform/numbers.h"

namespace zento {
namespace {

enum Text {
    calibration_due_in = 214,
    calibration_overdue = 571,
    days_suffix = 639,
    battery_age_before = 1032,
    battery_age_after = 1033,
};

} // namespace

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

void warn_of_battery_age(const VT45xMk3TagClass& tag, int battery_months)
{
    if (const std::optional<double> years = worn_battery_years(tag, battery_months))
        show_warning(resource_text(battery_age_before) + double_text(*years) + resource_text(battery_age_after));
}

} // namespace zento
