#pragma once

#include "platform/chart_geometry.h"

#include <memory>

class QPaintDevice;
class QWidget;

namespace zento {

/// Draws a scene. This interface keeps the plotting library inside one source file.
class ChartCanvas {
public:
    static std::unique_ptr<ChartCanvas> create(const ChartScene& scene, QWidget* parent);
    virtual ~ChartCanvas() = default;

    /// Updating it is enough for notes and cursors, which are drawn over the buffered rest.
    virtual QWidget& widget() = 0;
    /// The scene has changed: lay it out and draw it again.
    virtual void invalidate() = 0;
    virtual const ChartGeometry& laid_out() = 0;
    virtual void set_rubber_band(const QRectF& area) = 0;
    virtual void draw_on(QPaintDevice& device, const QSize& size, double scale) = 0;
};

} // namespace zento
