/*
 * A constant table gives each graph command a caption key and an icon for its off and on states.
 * Adding an item and switching it both look up that table, and the command's number serves as the
 * item's id in the underlying bar. All channel commands share the last row, and the channel number
 * is appended to their caption. The set of commands that are on is kept beside the bar, for
 * callers to ask.
 */
#include "app/graph/windows/graph_bar.h"

#include "app/core/texts.h"

#include <algorithm>

namespace zento {
namespace {

struct Face {
    const char* key = nullptr;
    const char* icon = nullptr;
};

struct Item {
    GraphCommand command;
    Face off;
    // A command with one state leaves this out and keeps the same caption and icon when switched
    // on.
    Face on = off;
};

constexpr Item items[] = {
    {GraphCommand::Unzoom, {"UNZOOM", "unzoom"}},
    {GraphCommand::Save, {"SAVE", "save"}, {"SAVE_CHANGES", "save"}},
    {GraphCommand::Legend, {"SHOW_LEGEND", "legend"}, {"HIDE_LEGEND", "legend"}},
    {GraphCommand::Grid, {"SHOW_GRID", "grid_off"}, {"HIDE_GRID", "grid_on"}},
    {GraphCommand::Monochrome, {"BLACKANDWHITE", "colour"}, {"COLOR", "monochrome"}},
    {GraphCommand::StandardPrint, {"STANDARD_PRINT", "print"}},
    {GraphCommand::EnhancedPrint, {"ENHANCED_PRINT", "pdf"}},
    {GraphCommand::FontSize, {"FONT_SIZE", "font_size"}},
    {GraphCommand::LineThickness, {"LINE_THICKNESS", "line_width_2"}},
    {GraphCommand::Export, {"EXPORT", "export"}},
    {GraphCommand::Table, {"SHOW_TABLE", "table"}, {"HIDE_TABLE", "table_shown"}},
    {GraphCommand::Points, {"SHOW_POINTS", "points_off"}, {"HIDE_POINTS", "points_on"}},
    {GraphCommand::AlarmLevels, {"SHOW_ALARM_LEVEL", "alarm_levels_off"}, {"HIDE_ALARM_LEVEL", "alarm_levels_on"}},
    {GraphCommand::ReaderLog, {"READER_LOG", "notes"}},
    {GraphCommand::Manifest, {"MANIFEST", "notes"}},
    {GraphCommand::Measure, {"MEASURE", "measure_off"}, {"NO_MEASURE", "measure_on"}},
    {GraphCommand::SyncTraces, {"SYNC_TRACES", "sync_traces"}},
    {GraphCommand::Maximize, {"MAXIMIZE", "maximise"}},
    {GraphCommand::Channel1, {"SHOW", "trace_hidden"}, {"HIDE", "trace_shown"}},
};

QString bar_text(const QString& key)
{
    return language_text("GRAPH_BUTTON_BAR", key);
}

Face face_of(GraphCommand command, bool on)
{
    // Channel commands are folded onto Channel1: channel 3 is 19 + 2 = 21, and the minimum gives
    // 19. The result of the search is not tested, so each command up to Channel1 needs a row in
    // the table.
    const Item& item = *std::ranges::find(items, std::min(command, GraphCommand::Channel1), &Item::command);
    return on ? item.on : item.off;
}

QString caption_of(GraphCommand command, bool on)
{
    const QString caption = bar_text(face_of(command, on).key);
    // Below 1 for a command that is no channel: Save gives 2 - 19 + 1 = -16 and gets no number.
    const int channel = int(command) - int(GraphCommand::Channel1) + 1;
    return channel < 1 ? caption : caption + ' ' + bar_text("CH") + QString::number(channel);
}

} // namespace

GraphBar::GraphBar(QWidget* parent) : ButtonBar(parent)
{
    set_heading(bar_text("MAIN"));
}

void GraphBar::add(std::initializer_list<GraphCommand> commands)
{
    for (const GraphCommand command : commands) {
        add_item(int(command), caption_of(command, false), face_of(command, false).icon);
        // Items are added in the off state, so the bar is also told the caption that set_on may
        // put there later.
        make_room_for(caption_of(command, true));
    }
}

void GraphBar::set_on(GraphCommand command, bool on)
{
    if (on)
        on_.insert(command);
    else
        on_.erase(command);
    set_item(int(command), caption_of(command, on), face_of(command, on).icon);
}

} // namespace zento
