#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What a chart shows, as plain data. Dates are day numbers; axes count from 0, top band first.

namespace zento {

struct ChartRange {
    double low = 0;
    double high = 1;

    double size() const { return high - low; }
    bool contains(double value) const { return value >= low && value <= high; }
    ChartRange united(const ChartRange& other) const { return {std::min(low, other.low), std::max(high, other.high)}; }
    bool operator==(const ChartRange&) const = default;
};

/// One Y axis: a band of its own on the shared time axis. A band without a visible trace takes no room.
struct ChartAxis {
    QString title;
    std::optional<ChartRange> fixed_range = {}; ///< Without one, the axis fits its visible traces and levels.
};

/// The samples are shared, never copied, so that the channels of a logger hold their dates once.
struct ChartTrace {
    QString label;
    int axis = 0;
    std::shared_ptr<const std::vector<double>> dates; ///< Ascending.
    std::shared_ptr<const std::vector<float>> values; ///< A value that is not finite leaves a gap.
    QColor colour = Qt::blue;
    bool visible = true;
    double date_shift = 0; ///< Days added to every date.
};

/// A labelled horizontal line across one band.
struct ChartLevel {
    int axis = 0;
    double value = 0;
    QString label;
    QColor colour;
    bool dashed = false;
};

/// A text that points at a place of a band. Places are (date, value).
struct ChartNote {
    int id = 0;
    int axis = 0;
    QPointF point;
    std::optional<QPointF> label_place; ///< The label's centre; without one the chart finds a free place.
    QString text;
    QColor colour;
};

/// A vertical line that the user can drag.
struct ChartCursor {
    double date = 0;
    QString label;
    QColor colour;
};

struct ChartCell {
    QString text;
    QColor colour = Qt::black;
};

/// Rows of equal length, drawn above the bands. The first row is the heading.
using ChartTable = std::vector<std::vector<ChartCell>>;

struct ChartLook {
    static constexpr int font_steps = 3;

    bool legend = false;
    bool grid = true;
    bool fine_grid = false;  ///< A fainter line halves each division of the grid.
    bool monochrome = false; ///< Black traces, told apart by symbols.
    bool markers = false;    ///< A dot on each reading.
    int font_step = 2;       ///< 0 is the smallest.
    double line_width = 1.3;
};

/// The distances between the grid lines of a band, in days and in its values; 0 where there are fewer than two.
struct ChartDivisions {
    double dates = 0;
    double values = 0;
};

/// The part on show after a zoom. Only the bands that it covers are drawn.
struct ChartZoom {
    ChartRange dates;
    std::vector<std::optional<ChartRange>> values; ///< By axis; nothing for a band outside the zoom.
};

struct ChartScene {
    QString title;
    QString subtitle;
    QString time_title;
    std::function<QString(double)> date_text; ///< The date, without the time, under a tick.
    std::vector<ChartAxis> axes;
    std::vector<ChartTrace> traces;
    std::vector<std::optional<ChartRange>> trace_extremes; ///< By trace.
    std::vector<ChartLevel> levels;
    std::vector<ChartNote> notes;
    std::vector<ChartCursor> cursors;
    ChartTable table;
    ChartLook look;
    std::optional<ChartZoom> zoom;

    /// The axes that get a band: at least one.
    std::vector<int> shown_axes() const;
    /// From the first to the last date of the visible traces; nothing when they are empty.
    std::optional<ChartRange> data_dates() const;
    /// The ranges on show. They are never empty.
    ChartRange shown_dates() const;
    ChartRange shown_values(int axis) const;
};

/// The lowest and highest finite value.
std::optional<ChartRange> extremes_of(const std::vector<float>& values);

} // namespace zento
