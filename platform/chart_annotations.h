#pragma once

#include "platform/chart_geometry.h"

#include <vector>

class QPainter;

namespace zento {

struct PlacedNote {
    const ChartNote* note = nullptr;
    QPointF point;
    QRectF label;
};

/// The notes whose point is on show, with their labels kept on the plot and, unless placed by hand, off each other.
std::vector<PlacedNote> place_notes(const ChartScene& scene, const ChartGeometry& geometry);

void paint_levels(QPainter& painter, const ChartScene& scene, const ChartGeometry& geometry);
void paint_notes_and_cursors(QPainter& painter, const ChartScene& scene, const ChartGeometry& geometry);
void paint_rubber_band(QPainter& painter, const QRectF& area);

} // namespace zento
