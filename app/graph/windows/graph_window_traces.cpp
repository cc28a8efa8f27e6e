// Which traces the graph window draws, on what scale, and what it reads from them.

#include "app/core/log.h"
#include "app/core/shell.h"
#include "app/graph/axes.h"
#include "app/graph/channel_statistics.h"
#include "app/graph/level_lines.h"
#include "app/graph/windows/channel_tree.h"
#include "app/graph/windows/graph_window.h"
#include "platform/chart.h"

#include <QAction>

#include <algorithm>

namespace zento {
namespace {

constexpr QColor first_cursor_colour(100, 60, 0);
constexpr QColor second_cursor_colour(0, 60, 100);

} // namespace

// Brings the chart, the bar and the alarm levels in line with the HIDE flags. If channel 2 is the
// only visible one of three and gets hidden, all flags are set, none_left is true, and all three
// traces come back. The test must run before the loop, which rewrites the flags.
void frmNewGraph::Set_Random_Subsets()
{
    // Hiding the last trace brings all of them back.
    const bool none_left = std::ranges::all_of(data_->traces, [](const GraphTrace& trace) { return trace.info->HIDE; });
    std::vector<const GraphTrace*> visible;
    for (const GraphTrace& trace : data_->traces) {
        trace.info->HIDE = trace.info->HIDE && !none_left;
        chart().set_trace_visible(trace.info->SubSet, !trace.info->HIDE);
        bar().set_on(channel_command(trace.channel), !trace.info->HIDE);
        if (!trace.info->HIDE)
            visible.push_back(&trace);
    }

    const bool single = visible.size() == 1;
    bar().action(GraphCommand::AlarmLevels).setEnabled(single);
    if (!single)
        ShowAlarm = none_left;
    // Alarm levels are drawn only for a lone trace. When a download's single trace has just been
    // brought back, single and none_left are both true, and it gets no levels.
    show_alarm_levels(single && !none_left && visible.front()->info->AlarmsEnabled ? visible.front() : nullptr);
    Append_Log_Line(QString("Count = %1").arg(visible.size()));
    Append_Log_Line("All done in set Random subsets array");
}

// Null takes the levels away. The old trace's axis is restored before the new range is set,
// because both traces may share an axis and the later call wins. With no trace before or after,
// the button is left alone.
void frmNewGraph::show_alarm_levels(const GraphTrace* trace)
{
    if (alarm_trace_)
        chart().set_axis_range(alarm_trace_->axis, data_->axes[alarm_trace_->axis].range);
    if (trace)
        chart().set_axis_range(trace->axis, alarm_axis_range(*trace));
    if (trace || alarm_trace_)
        bar().set_on(GraphCommand::AlarmLevels, trace != nullptr);
    // Must be set before the lines are updated, as Update_Horizontal_Lines reads it.
    alarm_trace_ = trace;
    Update_Horizontal_Lines();
}

void frmNewGraph::unzoom()
{
    if (ShowAlarm) {
        Set_Random_Subsets();
    } else {
        // Comes before the loop because it resets the former alarm axis to its stored range, which
        // the loop then replaces with the unzoomed one.
        show_alarm_levels(nullptr);
        for (int axis = 0; axis < std::ssize(data_->axes); ++axis)
            chart().set_axis_range(axis, unzoomed_axis_range(data_->axes[axis].scale));
    }
    chart().undo_zoom();
}

void frmNewGraph::Update_Channel_Statistics()
{
    tree_->show_statistics(statistics_in_view(*data_, chart().scene().zoom));
}

void frmNewGraph::show_values_at(DayNumber date)
{
    for (const GraphTrace& trace : data_->traces)
        tree_->show_cursor_value(trace.info->SubSet, data_->value_at(trace, date));
    if (Moving_Comment_Pointer)
        show_comment_pointing_at(date);
}

void frmNewGraph::pick_colour(int subset, QPoint position)
{
    GraphTrace& trace = data_->traces.at(subset);
    // A picker closed without a choice keeps the old colour; the steps below then repeat what is
    // already shown.
    trace.colour = shell().Show_Colour_Picker(trace.colour, position).value_or(trace.colour);
    chart().set_trace_colour(subset, trace.colour);
    tree_->show_colour(subset, trace.colour);
    tree_->clearSelection();
    Update_Comments();
    update_measurement();
}

void frmNewGraph::update_measurement()
{
    // Without a measurement, empty sets remove the cursors and the table that an earlier one left
    // on the chart.
    if (!measurement_) {
        chart().set_cursors({});
        chart().set_table({});
        return;
    }
    chart().set_cursors(
        {{measurement_->T1, "T1", first_cursor_colour}, {measurement_->T2, "T2", second_cursor_colour}});
    chart().set_table(Construct_Table_Annotation(*data_, *measurement_));
}

} // namespace zento
