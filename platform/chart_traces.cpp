/*
 * Draws the visible traces into their bands. Each trace is first reduced to columns of about a
 * pixel, so the cost of stroking depends on the width of the plot and not on the number of
 * readings. The columns are then drawn as an envelope or a plain line, with dots and symbols on
 * top. On an image whose bands lie apart, the bands are painted side by side by separate painters;
 * otherwise one painter draws the traces in scene order.
 */
#include "platform/chart_traces.h"

#include "platform/at_once.h"
#include "platform/chart_style.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace zento {
namespace {

constexpr double symbol_spacing = 90;
constexpr double symbol_radius = 4;
constexpr double far_outside = 1e6; // The rasteriser is slow or wrong beyond about this.
// Stroking a long, self-crossing line at once takes Qt very long.
constexpr qsizetype points_per_stroke = 24;

/// The readings of one column of pixels.
struct Column {
    // The middle between the first and last reading. The other four are heights in pixels, which
    // grow downwards, so the highest value is at the top.
    double x = 0;
    double first = 0;
    double last = 0;
    double top = 0;
    double bottom = 0;
    // No line leads here from the column before. This holds for the first column too.
    bool after_gap = false;
};

// Gathers readings into columns, each running from its first reading for one column's width or
// until a gap. Dates must ascend, as they are searched by halving. The date shift is taken off the
// limits for the search and added again only for x.
std::vector<Column> columns_of(const ChartTrace& trace, const ChartGeometry& geometry, const ChartBand& band,
                               double detail)
{
    // Readings without a partner in the other list are left out.
    const std::size_t count = std::min(trace.dates->size(), trace.values->size());
    const double* dates = trace.dates->data();
    const float* values = trace.values->data();
    const auto first_from = [&](double date, std::size_t from) {
        return std::size_t(std::lower_bound(dates + from, dates + count, date) - dates);
    };
    const auto y_of = [&](float value) { return std::clamp(band.y_of(value), -far_outside, far_outside); };

    // One reading beyond each edge, so that the line runs up to it.
    std::size_t index = std::max<std::size_t>(first_from(geometry.dates.low - trace.date_shift, 0), 1) - 1;
    const std::size_t end = std::min(count, first_from(geometry.dates.high - trace.date_shift, index) + 1);
    // A higher detail makes narrower columns: 10 days over 500 pixels at detail 2 gives 0.01 days,
    // or half a pixel.
    const double column_days = geometry.dates.size() / geometry.plot.width() / detail;

    std::vector<Column> columns;
    bool after_gap = true;
    while (index < end) {
        if (!std::isfinite(values[index])) {
            after_gap = true;
            ++index;
            continue;
        }
        const std::size_t first = index;
        // The search starts after the first reading, so a column holds at least one and the loop
        // moves on.
        const std::size_t column_end = std::min(end, first_from(dates[first] + column_days, first + 1));
        float low = values[first];
        float high = low;
        for (++index; index < column_end && std::isfinite(values[index]); ++index) {
            low = values[index] < low ? values[index] : low;
            high = values[index] > high ? values[index] : high;
        }
        const double x = geometry.x_of((dates[first] + dates[index - 1]) / 2 + trace.date_shift);
        columns.push_back({x, y_of(values[first]), y_of(values[index - 1]), y_of(high), y_of(low), after_gap});
        after_gap = false;
    }
    return columns;
}

// Keeps the peaks that one point per column would lose: a vertical line spans each column's
// values, and a link joins its first reading to the last of the column before. The first column
// must be marked as after a gap, or the link would reach before the start.
void paint_envelope(QPainter& painter, std::span<const Column> columns, QPen pen)
{
    QList<QLineF> lines;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& column = columns[i];
        if (!column.after_gap)
            lines.append({columns[i - 1].x, columns[i - 1].last, column.x, column.first});
        if (column.bottom > column.top)
            lines.append({column.x, column.top, column.x, column.bottom});
    }
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLines(lines);
}

// For columns without height, where the first reading stands for all.
void paint_polyline(QPainter& painter, std::span<const Column> columns, const QPen& pen)
{
    painter.setPen(pen);
    QPolygonF points;
    for (const Column& column : columns) {
        if (column.after_gap || points.size() >= points_per_stroke) {
            painter.drawPolyline(points);
            // The next stroke starts at the last point of this one, so the line stays whole. Fifty
            // columns without a gap are drawn as 1 to 24, 24 to 47 and 47 to 50.
            points = column.after_gap ? QPolygonF() : QPolygonF({points.last()});
        }
        points.append({column.x, column.first});
    }
    painter.drawPolyline(points);
}

/// Dots every reading when asked to, and always a reading that no line reaches.
void paint_dots(QPainter& painter, std::span<const Column> columns, const QPen& pen, bool all)
{
    const double radius = pen.widthF() / 2 + 1.6;
    painter.setPen(Qt::NoPen);
    painter.setBrush(pen.color());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& column = columns[i];
        // A gap on both sides means that neither way of drawing lines joins this column to
        // another.
        const bool alone = column.after_gap && (i + 1 == columns.size() || columns[i + 1].after_gap);
        if (!all && !alone)
            continue;
        painter.drawEllipse(QPointF(column.x, column.top), radius, radius);
        // Of several readings in a column only the extremes get a dot, and the lower one only when
        // it is more than a pixel away.
        if (column.bottom > column.top + 1)
            painter.drawEllipse(QPointF(column.x, column.bottom), radius, radius);
    }
}

void paint_symbols(QPainter& painter, std::span<const Column> columns, int trace, double left)
{
    // The start differs by trace so that symbols of neighbouring traces do not pile up: 15 pixels
    // in for trace 0, 30 for trace 1, up to 75 for trace 4, then 15 again.
    double next = left + symbol_spacing * (trace % 5 + 1) / 6;
    for (const Column& column : columns) {
        if (column.x >= next) {
            paint_trace_symbol(painter, trace, {column.x, column.first});
            next = column.x + symbol_spacing;
        }
    }
}

/// The visible traces of one band, in the order that they are drawn.
struct BandTraces {
    // Points into the geometry, which must stay unchanged while this is in use.
    const ChartBand* band = nullptr;
    std::vector<int> traces;
};

std::vector<BandTraces> traces_by_band(const ChartScene& scene, const ChartGeometry& geometry)
{
    std::vector<BandTraces> bands;
    for (int i = 0; i < std::ssize(scene.traces); ++i) {
        const ChartTrace& trace = scene.traces[i];
        const ChartBand* band = geometry.band_of(trace.axis);
        if (!trace.visible || !band)
            continue;
        // Comparing addresses is enough, because band_of returns the same element for the same
        // axis.
        const auto found = std::ranges::find(bands, band, &BandTraces::band);
        (found == bands.end() ? bands.emplace_back(BandTraces{band, {}}) : *found).traces.push_back(i);
    }
    return bands;
}

QRectF clip_of(const ChartBand& band)
{
    // The lowest value lies exactly on the bottom edge, so the clip reaches one unit further to
    // let its line show.
    return band.rect.adjusted(0, 0, 1, 1);
}

/// Whether no two bands share a pixel of the device.
bool apart(const std::vector<BandTraces>& bands, const QTransform& transform)
{
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // Rounded outwards, so a partly covered pixel counts. A band ending at 20.4 and one
        // starting at 20.6 both claim pixel 20 and are not apart.
        const QRect pixels = transform.mapRect(clip_of(*bands[i].band)).toAlignedRect();
        for (std::size_t j = 0; j < i; ++j) {
            if (pixels.intersects(transform.mapRect(clip_of(*bands[j].band)).toAlignedRect()))
                return false;
        }
    }
    return true;
}

void paint_trace(QPainter& painter, const ChartScene& scene, const ChartGeometry& geometry, const ChartBand& band,
                 int i, double detail)
{
    const ChartTrace& trace = scene.traces[i];
    const std::vector<Column> columns = columns_of(trace, geometry, band, detail);
    const QPen pen(chart_style::shade(scene.look, trace.colour), scene.look.line_width, Qt::SolidLine, Qt::RoundCap,
                   Qt::RoundJoin);
    // The same painter goes on to other traces, so the clip, pen and brush set here must not stay
    // behind.
    painter.save();
    painter.setClipRect(clip_of(band));
    // One column with height is enough to draw the whole trace as an envelope.
    if (std::ranges::any_of(columns, [](const Column& column) { return column.bottom > column.top; }))
        paint_envelope(painter, columns, pen);
    else
        paint_polyline(painter, columns, pen);
    paint_dots(painter, columns, pen, scene.look.markers);
    if (scene.look.monochrome)
        paint_symbols(painter, columns, i, band.rect.left());
    painter.restore();
}

void paint_band(QPainter& painter, const ChartScene& scene, const ChartGeometry& geometry, const BandTraces& band,
                double detail)
{
    for (const int i : band.traces)
        paint_trace(painter, scene, geometry, *band.band, i, detail);
}

} // namespace

void paint_traces(QPainter& painter, const ChartScene& scene, const ChartGeometry& geometry, double detail)
{
    const std::vector<BandTraces> bands = traces_by_band(scene, geometry);
    auto* const image =
        painter.device()->devType() == QInternal::Image ? static_cast<QImage*>(painter.device()) : nullptr;
    // Other devices offer no pixels to share, and a single band gains nothing. Bands that touch
    // must be drawn in scene order, since later traces cover earlier ones.
    if (!image || bands.size() < 2 || !apart(bands, painter.worldTransform())) {
        for (int i = 0; i < std::ssize(scene.traces); ++i) {
            const ChartBand* band = geometry.band_of(scene.traces[i].axis);
            if (scene.traces[i].visible && band)
                paint_trace(painter, scene, geometry, *band, i, detail);
        }
        return;
    }

    // Each band is drawn at once by a painter of its own on the same pixels. No two clips meet, so every pixel is
    // drawn as one painter would draw it.
    uchar* const pixels = image->bits();
    const QSize size = image->size();
    const qsizetype line_bytes = image->bytesPerLine();
    const QImage::Format format = image->format();
    const double pixel_ratio = image->devicePixelRatio();
    // Read before the bands start, because the first band then uses this painter and changes its
    // state while the others run.
    const QPainter::RenderHints hints = painter.renderHints();
    const QTransform transform = painter.worldTransform();
    // The bands work on local variables by reference, so all of them must be finished before this
    // function returns.
    at_once(bands.size(), [&](std::size_t i) {
        if (i == 0) {
            paint_band(painter, scene, geometry, bands[i], detail);
            return;
        }
        // Wraps the existing pixels without copying or owning them, so the drawing lands in the
        // original image. The pixel ratio, hints and transform must match, or this band would be
        // drawn at another scale or in another manner than the first.
        QImage same(pixels, size.width(), size.height(), line_bytes, format);
        same.setDevicePixelRatio(pixel_ratio);
        QPainter other(&same);
        other.setRenderHints(hints);
        other.setWorldTransform(transform);
        paint_band(other, scene, geometry, bands[i], detail);
    });
}

// Five shapes in two fills tell ten traces apart before they repeat: trace 7 takes shape 2, the
// upright triangle, in black. The trace number must not be negative.
void paint_trace_symbol(QPainter& painter, int trace, QPointF centre)
{
    struct Shape {
        int corners;
        double turn;
    };
    // Corners are counted from straight up, and the turn is a part of one corner's step. Four
    // corners with a turn of 0.5 start at 45 degrees and make a square; without it they make a
    // diamond. Sixteen corners pass for a circle.
    constexpr std::array<Shape, 5> shapes{{{16, 0}, {4, 0.5}, {3, 0}, {4, 0}, {3, 0.5}}};
    const Shape shape = shapes[trace % shapes.size()];

    QPolygonF outline;
    for (int corner = 0; corner < shape.corners; ++corner) {
        const double angle = 2 * std::numbers::pi * (corner + shape.turn) / shape.corners;
        outline.append(centre + symbol_radius * QPointF(std::sin(angle), -std::cos(angle)));
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(trace / shapes.size() % 2 == 0 ? Qt::white : Qt::black);
    painter.drawPolygon(outline);
}

} // namespace zento
