#pragma once

#include "platform/chart_geometry.h"

#include <QMargins>
#include <QSize>

class QPainter;

namespace zento {

/// What surrounds the bands: titles, table, axis titles and legend. Each has room of its own, so nothing overlaps.
struct ChartFrame {
    QMargins margins;
    QRectF title;
    QRectF subtitle;
    QRectF table;
    QRectF time_title;
    QRectF legend;
    double legend_entry_width = 0;
    bool upright_axis_titles = false; ///< The bands are too low for a title turned on its side.
};

ChartFrame plan_frame(const ChartScene& scene, const QSize& canvas);
void paint_frame(QPainter& painter, const ChartScene& scene, const ChartGeometry& geometry, const ChartFrame& frame);

} // namespace zento
