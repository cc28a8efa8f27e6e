#pragma once

#include "app/graph/graph_data.h"

#include <cstdint>
#include <optional>

namespace zento {

/// The dates of the two measuring cursors, in either order.
struct Measurement {
    DayNumber T1 = 0;
    DayNumber T2 = 0;
};

/// Near both ends of the readings in view (`shown_dates` when zoomed, else the whole log); nothing when the log is
/// empty.
std::optional<Measurement> first_measurement(const GraphData& data, const std::optional<ChartRange>& shown_dates = {});

/// The lethality between the cursors; nothing where it does not apply or the cursors share an interval.
std::optional<LethalitySum> Calculate_Graph_Calculations_for_Measure_Box(const GraphData& data, const GraphTrace& trace,
                                                                         const Measurement& cursors);
/// Seconds at or above the configured temperature between the cursors; nothing where it does not apply.
std::optional<std::int64_t> Calculate_TimeAboveTemp(const GraphData& data, const GraphTrace& trace,
                                                    const Measurement& cursors);

/// The table on the chart, with a column for each visible trace.
ChartTable Construct_Table_Annotation(const GraphData& data, const Measurement& cursors);

} // namespace zento
