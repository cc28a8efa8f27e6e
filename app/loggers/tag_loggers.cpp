#include "app/loggers/tag_loggers.h"

#include "app/core/logger_types.h"

#include <algorithm>

namespace zento {

QString TagLogger::model_name() const
{
    return Get_Model_Name(logger_type);
}

void TagLogger::limit_readings(std::int32_t held)
{
    Log_Params.Readings = std::min(Log_Params.Readings, held);
}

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
