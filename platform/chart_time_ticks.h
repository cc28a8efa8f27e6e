#pragma once

#include "platform/chart_scene.h"

#include <QString>

#include <functional>
#include <vector>

namespace zento {

struct TimeTick {
    double date = 0;
    QString label;
};

/// Ticks on round times, at most `steps` apart over the span. Within days they read the time, and the date where it
/// changes; over longer spans the date alone.
std::vector<TimeTick> time_ticks(const ChartRange& dates, int steps, const std::function<QString(double)>& date_text);

} // namespace zento
