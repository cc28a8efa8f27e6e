/*
 * Names a tag's model from its type code, and lowers, never raises, its reading count.
 */
#include "app/loggers/tag_logger.h"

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

} // namespace zento
