/*
 * Works out which axes, dates and values of a scene are on show. A zoom comes first, then a fixed
 * range, then what the visible traces and levels need. Value ranges pass through one helper that
 * opens up those too narrow to divide by, since the layout divides by their size. The extremes of
 * the traces are not computed here on each call but read from the scene, which must hold one entry
 * for each trace.
 */
#include "platform/chart_scene.h"

#include "platform/dates.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zento {
namespace {

constexpr double value_margin = 0.08;
constexpr double least_date_span = 1.0 / minutes_per_day;

void widen(std::optional<ChartRange>& range, const ChartRange& by)
{
    range = range ? range->united(by) : by;
}

// A range that is empty, or tiny beside its own values, is replaced by one around its low end: 5
// to 5 becomes 4 to 6, and 1000 to 1000 becomes 990 to 1010.
ChartRange opened_up(const ChartRange& range)
{
    const double magnitude = std::max(std::abs(range.low), std::abs(range.high));
    if (range.size() > magnitude * 1e-7)
        return range;
    const double room = std::max(1.0, magnitude / 100);
    return {range.low - room, range.low + room};
}

std::optional<ChartRange> zoomed_values(const std::optional<ChartZoom>& zoom, int axis)
{
    return zoom && axis < std::ssize(zoom->values) ? zoom->values[axis] : std::nullopt;
}

} // namespace

std::vector<int> ChartScene::shown_axes() const
{
    std::vector<int> in_use;
    std::vector<int> in_zoom;
    for (int axis = 0; axis < std::ssize(axes); ++axis) {
        if (std::ranges::none_of(traces, [&](const ChartTrace& trace) { return trace.visible && trace.axis == axis; }))
            continue;
        in_use.push_back(axis);
        if (zoomed_values(zoom, axis))
            in_zoom.push_back(axis);
    }
    // A zoom that covers no axis in use is passed over, so hiding the zoomed traces brings back
    // the other bands.
    if (!in_zoom.empty())
        return in_zoom;
    return in_use.empty() ? std::vector{0} : in_use;
}

std::optional<ChartRange> ChartScene::data_dates() const
{
    std::optional<ChartRange> range;
    for (const ChartTrace& trace : traces) {
        if (trace.visible && !trace.dates->empty()) {
            // Only the two ends are read, which relies on the dates being in order.
            const auto [first, last] = std::minmax(trace.dates->front(), trace.dates->back());
            widen(range, {first + trace.date_shift, last + trace.date_shift});
        }
    }
    return range;
}

ChartRange ChartScene::shown_dates() const
{
    if (zoom)
        return zoom->dates;
    const ChartRange range = data_dates().value_or(ChartRange{});
    // A single instant is shown with a minute on either side.
    return range.size() > 0 ? range : ChartRange{range.low - least_date_span, range.low + least_date_span};
}

ChartRange ChartScene::shown_values(int axis) const
{
    if (const auto zoomed = zoomed_values(zoom, axis))
        return opened_up(*zoomed);
    if (axis >= 0 && axis < std::ssize(axes) && axes[axis].fixed_range)
        return opened_up(*axes[axis].fixed_range);

    std::optional<ChartRange> range;
    for (std::size_t i = 0; i < traces.size(); ++i) {
        if (traces[i].visible && traces[i].axis == axis && trace_extremes[i])
            widen(range, *trace_extremes[i]);
    }
    for (const ChartLevel& level : levels) {
        if (level.axis == axis && std::isfinite(level.value))
            widen(range, {level.value, level.value});
    }
    // Only a fitted range gets a margin. A lone level at 5 opens to 4 to 6 and is shown as 3.84 to
    // 6.16.
    const ChartRange fitted = opened_up(range.value_or(ChartRange{}));
    return {fitted.low - fitted.size() * value_margin, fitted.high + fitted.size() * value_margin};
}

std::optional<ChartRange> extremes_of(const std::vector<float>& values)
{
    // The limits start crossed, and stay so when no value is finite, which gives nothing.
    float low = std::numeric_limits<float>::infinity();
    float high = -low;
    for (const float value : values) {
        if (std::isfinite(value)) {
            low = value < low ? value : low;
            high = value > high ? value : high;
        }
    }
    return low <= high ? std::optional(ChartRange{low, high}) : std::nullopt;
}

} // namespace zento
