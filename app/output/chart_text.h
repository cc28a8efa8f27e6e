#pragma once

#include <QString>

namespace zento {

struct ChartScene;

/// The readings of every visible trace as text: the trace's name, then one line per reading with its date, a tab and
/// its value. A gap in a trace is left out, and a shifted trace is dated as the graph shows it.
QString chart_readings_text(const ChartScene& scene);

} // namespace zento
