#pragma once

#include "platform/chart_scene.h"

#include <QRectF>

#include <vector>

namespace zento {

/// Where one Y axis lies on the canvas.
struct ChartBand {
    int axis = 0;
    QRectF rect;
    ChartRange values;
    ChartDivisions divisions = {};

    double y_of(double value) const { return rect.bottom() - (value - values.low) / values.size() * rect.height(); }
    double value_at(double y) const { return values.low + (rect.bottom() - y) / rect.height() * values.size(); }
};

/// The result of laying a scene out: what turns dates and values into pixels and back.
struct ChartGeometry {
    QRectF canvas;
    QRectF plot; ///< All bands together.
    ChartRange dates;
    std::vector<ChartBand> bands;

    double x_of(double date) const { return plot.left() + (date - dates.low) / dates.size() * plot.width(); }
    double date_at(double x) const { return dates.low + (x - plot.left()) / plot.width() * dates.size(); }

    /// Null when the axis has no band.
    const ChartBand* band_of(int axis) const
    {
        for (const ChartBand& band : bands) {
            if (band.axis == axis)
                return &band;
        }
        return nullptr;
    }
};

} // namespace zento
