#pragma once

#include "app/loggers/logger.h"
#include "platform/chart_scene.h"

#include <optional>
#include <span>
#include <vector>

// How channels go on Y axes. `scale` is a `GraphScaleKind`.

namespace zento {

/// The number of Y axes and of traces; neither is less than 1.
int Count_Graph_Scales(const Logger& logger);
int Count_Graph_Profiles(const Logger& logger);

/// The title of an axis that carries this channel, from a section of the language file; "?" when there is none.
QString Get_Axis_Title_Text(const Graph_Information& channel, const QString& section);
/// The unit of the values that such an axis shows ("°F", "%RH", "mA", a scaled channel's own); empty for counts.
QString Get_Unit_Text(const Graph_Information& channel);
/// The decimals with which values of such an axis are shown.
int axis_decimals(int scale);

/// The range that a channel with these extremes gives its axis; nothing for an axis that fits its traces.
std::optional<ChartRange> fixed_axis_range(int scale, const std::optional<ChartRange>& extremes);
/// The range that such an axis goes to when the zoom is undone.
std::optional<ChartRange> unzoomed_axis_range(int scale);

QColor Get_Trace_Color(int trace);
/// The colour, darkened where it would be too pale for text on white.
QColor legible(QColor colour);

/// Whether values on such an axis are shown in Fahrenheit. This is the one rule for traces, tables and annotations.
bool shown_in_fahrenheit(int scale);
float to_shown(int scale, float stored);
float to_stored(int scale, float shown);

/// A channel's readings as its trace draws them.
std::vector<float> trace_values(int scale, std::span<const float> readings);

/// A value to at most that many decimals; "N/A" when there is none.
QString value_text(std::optional<double> value, int decimals);
/// The same with exactly that many decimals, so that the values of a column line up.
QString fixed_value_text(std::optional<double> value, int decimals);

} // namespace zento
