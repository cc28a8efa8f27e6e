#include "app/loggers/ibutton_logger.h"

#include "app/core/logger_types.h"

namespace zento {

LogSummary iButton_Class::log_summary() const
{
    LogSummary summary = TagLogger::log_summary();
    // Its log starts when the delay that it was issued with has run out.
    summary.start_delay_seconds = Log_Params.Delayed_Start_Secs;
    summary.samples_since_new = Total_Samples_Since_New;
    return summary;
}

bool iButton_Class::has_one_sensor() const
{
    return !has_humidity_channel(logger_type);
}

} // namespace zento
