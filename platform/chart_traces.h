#pragma once

#include "platform/chart_geometry.h"

class QPainter;

namespace zento {

/// Draws the visible traces. Readings closer than 1 / `detail` pixels are drawn as their envelope, so no peak is lost.
void paint_traces(QPainter& painter, const ChartScene& scene, const ChartGeometry& geometry, double detail);

/// The symbol that tells a trace apart in black and white.
void paint_trace_symbol(QPainter& painter, int trace, QPointF centre);

} // namespace zento
