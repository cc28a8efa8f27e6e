/*
 * Manages the horizontal lines that users add to the graph, and derives the alarm lines and their
 * axis range from a trace. A HorizontalLine points at one slot in the logger's HorzLine_Info and
 * changes it in place. Its show and entry methods are counterparts that convert to and from the
 * stored unit, and level builds on entry to give what the chart draws. The free functions search
 * the list of all slots.
 */
#include "app/graph/level_lines.h"

#include "app/core/texts.h"
#include "app/graph/axes.h"
#include "app/loggers/horizontal_lines.h"
#include "platform/colours.h"
#include "platform/numbers.h"

#include <algorithm>

namespace zento {
namespace {

// Two decimals for temperature and humidity, three for absolute humidity and six for any other
// scale.
int line_decimals(int scale)
{
    return scale == scale_temperature || scale == scale_humidity ? 2 : scale == scale_absolute_humidity ? 3 : 6;
}

ChartRange shown_alarm_levels(const Graph_Information& info)
{
    return {to_shown(info.GraphScale, info.AlarmLo), to_shown(info.GraphScale, info.AlarmHi)};
}

} // namespace

// Ids count from 1 and fill one record's slots before going on to the next. An id past the last
// record raises an exception through at().
HorizontalLine::HorizontalLine(Logger& logger, int id)
    : lines_(&logger.HorzLine_Info.at((id - 1) / lines_per_axis)), slot_(&line_slots[(id - 1) % lines_per_axis]),
      id_(id)
{
}

QString HorizontalLine::axis_title(const GraphData& data) const
{
    const int axis = lines_->YaxisIndex - 1;
    // YaxisIndex counts from 1, so 0 becomes -1 and, like an index past the last axis, gets the
    // default title.
    return axis >= 0 && axis < std::ssize(data.axes) ? data.axes[axis].title : GraphAxis{}.title;
}

std::optional<ChartRange> HorizontalLine::fixed_axis_range(const GraphData& data) const
{
    const int axis = lines_->YaxisIndex - 1;
    return axis >= 0 && axis < std::ssize(data.axes) ? data.axes[axis].range : std::nullopt;
}

bool HorizontalLine::is_shown() const
{
    // Both conditions must hold. A slot that fails either one is handed out again by
    // free_line_slot.
    return lines_->*slot_->shown && lines_->*slot_->value != no_line;
}

LineEntry HorizontalLine::entry() const
{
    float value = lines_->*slot_->value;
    // Rounding hides what the conversion adds: 70.5 °F is stored as 21.39 °C, which converts back
    // to 70.502 and is shown as 70.5. A value that needs no conversion is passed on unrounded.
    if (shown_in_fahrenheit(lines_->GraphScale))
        value = float(round_half_even(to_shown(lines_->GraphScale, value), 2));
    return {value, (lines_->*slot_->comment).trimmed(), lines_->*slot_->colour, lines_->*slot_->show_value};
}

ChartLevel HorizontalLine::level() const
{
    const LineEntry line = entry();
    const double value = round_half_even(line.value, line_decimals(lines_->GraphScale));
    // The label takes the same rounded value at which the line is drawn, as in "Limit [70.5] ".
    const QString label = line.show_value ? line.comment + " [" + single_text(float(value)) + "] " : line.comment;
    return {lines_->YaxisIndex - 1, value, label, from_stored_colour(line.colour)};
}

void HorizontalLine::show(const LineEntry& entry)
{
    const bool converted = shown_in_fahrenheit(lines_->GraphScale);
    lines_->*slot_->shown = true;
    // The entry comes in the unit shown, and the slot holds the stored unit.
    lines_->*slot_->value =
        converted ? float(round_half_even(to_stored(lines_->GraphScale, entry.value), 2)) : entry.value;
    lines_->*slot_->comment = entry.comment;
    lines_->*slot_->colour = entry.colour;
    lines_->*slot_->show_value = entry.show_value;
}

void HorizontalLine::clear()
{
    lines_->*slot_->shown = false;
    lines_->*slot_->value = no_line;
    (lines_->*slot_->comment).clear();
    lines_->*slot_->colour = default_line_colour;
    lines_->*slot_->show_value = false;
}

std::vector<HorizontalLine> line_slots_of(Logger& logger)
{
    std::vector<HorizontalLine> lines;
    for (int id = 1; id <= std::ssize(logger.HorzLine_Info) * lines_per_axis; ++id)
        lines.emplace_back(logger, id);
    return lines;
}

bool Is_Any_Horizontal_Line_Shown(Logger& logger)
{
    return std::ranges::any_of(line_slots_of(logger), &HorizontalLine::is_shown);
}

std::optional<HorizontalLine> free_line_slot(Logger& logger, int record)
{
    for (const HorizontalLine& line : line_slots_of(logger)) {
        if (line.record() == record && !line.is_shown())
            return line;
    }
    return std::nullopt;
}

std::vector<ChartLevel> alarm_levels(const GraphTrace& trace)
{
    const ChartRange levels = shown_alarm_levels(*trace.info);
    return {{trace.axis, levels.high, language_text("MULTI_GRAPH", "HIGH_ALARM"), Qt::red, true},
            {trace.axis, levels.low, language_text("MULTI_GRAPH", "LOW_ALARM"), Qt::blue, true}};
}

ChartRange alarm_axis_range(const GraphTrace& trace)
{
    // The levels are converted because the recorded extremes they are compared with are already in
    // the unit shown.
    const ChartRange levels = shown_alarm_levels(*trace.info);
    const double top = std::max<double>(levels.high, trace.info->MaxRecordedValue);
    const double bottom = std::min<double>(levels.low, trace.info->MinRecordedValue);
    // A tenth of the span is added at each end. Levels of 2 and 8 with readings from 3 to 10 span
    // 2 to 10, so the axis runs from 1.2 to 10.8.
    const double margin = (top - bottom) / 10;
    return {bottom - margin, top + margin};
}

bool stayed_within_alarm_levels(const GraphTrace& trace)
{
    const auto& extremes = trace.stored_extremes;
    // Both sides are in the stored unit, so rounding in a conversion cannot tip the result. A
    // reading equal to a level is still within it, and a trace without extremes counts as having
    // stayed within.
    return !extremes || (extremes->low >= trace.info->AlarmLo && extremes->high <= trace.info->AlarmHi);
}

} // namespace zento
