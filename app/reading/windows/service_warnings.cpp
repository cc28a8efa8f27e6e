/*
 * Each function asks a helper for a number, stays silent when there is none to report, and
 * otherwise builds one message from table texts and that number.
 */
#include "app/reading/windows/service_warnings.h"

#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/loggers/mk3_tag_logger.h"
#include "app/output/text_ids.h"
#include "app/reading/reading_texts.h"
#include "app/reading/service_dates.h"
#include "platform/numbers.h"

namespace zento {

void warn_of_calibration(const Logger& logger)
{
    const std::optional<int> days = days_until_calibration(logger);
    // A day count equal to the notice limit still gives a message; only a larger one is silent.
    if (!days || *days > calibration_notice_days)
        return;
    const QString serial = "\n\n" + language_text("MULTI_GRAPH", "SERIAL") + " " + logger.Serial_No;
    // Day 0 already counts as overdue, so 0 and -3 both warn without a number, while 1 gives the
    // milder notice with the number in it.
    if (*days < 1)
        show_warning(resource_text(reading_text::calibration_overdue) + serial);
    else
        show_information(resource_text(text_id::calibration_due) + QString::number(*days) +
                         resource_text(reading_text::days_stop) + serial);
}

void warn_of_battery_age(const VT45xMk3TagClass& tag, int battery_months)
{
    if (const std::optional<double> years = worn_battery_years(tag, battery_months))
        show_warning(resource_text(reading_text::battery_age_is) + double_text(*years) +
                     resource_text(reading_text::years_old));
}

} // namespace zento
