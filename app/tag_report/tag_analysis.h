#pragma once

#include "app/loggers/legacy_tag.h"
#include "app/tag_report/log_decoder.h"

#include <vector>

namespace zento {

/// What the readings of a tag are to stand for.
enum class ReadingUnits { Celsius, Engineering, Electrical };

struct AlarmCount {
    int events = 0;   ///< runs of readings beyond the set-point that outlast the alarm delay
    int readings = 0; ///< the readings of those runs after the delay
};

struct TagAnalysis {
    std::vector<TAG_READING> readings;
    float value_scale = 1; ///< above 1 only where thousandths of the unit would overflow
    AlarmCount low;
    AlarmCount high;
};

/// Gives decoded values their dates and alarm flags. The alarms of a process tag always go by its engineering values.
TagAnalysis analyse_log(const TAG_INFO& tag, const DecodedLog& log, ReadingUnits units);

} // namespace zento
