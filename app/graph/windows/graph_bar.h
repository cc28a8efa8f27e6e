#pragma once

#include "app/core/windows/button_bar.h"

#include <set>

namespace zento {

/// The commands of the graph windows' bars.
enum class GraphCommand {
    Unzoom = 1,
    Save,
    Legend,
    Grid,
    Monochrome,
    StandardPrint,
    EnhancedPrint,
    FontSize,
    LineThickness,
    Export,
    Table,
    Points,
    AlarmLevels,
    ReaderLog,
    Manifest,
    Measure,
    SyncTraces,
    Maximize, ///< Kept hidden: the window has a frame of its own for that.
    Channel1, ///< The other channels follow it.
};

/// The command that hides and shows a channel (from 1).
constexpr GraphCommand channel_command(int channel)
{
    return GraphCommand(int(GraphCommand::Channel1) + channel - 1);
}

/// A button bar that knows the captions and icons of the graph commands. A command with two states starts off.
class GraphBar : public ButtonBar {
public:
    explicit GraphBar(QWidget* parent = nullptr);

    void add(std::initializer_list<GraphCommand> commands);
    QAction& action(GraphCommand command) const { return item(int(command)); }

    bool is_on(GraphCommand command) const { return on_.contains(command); }
    /// An item that is on offers the way back: "Hide Legend" in place of "Show Legend".
    void set_on(GraphCommand command, bool on);

private:
    std::set<GraphCommand> on_;
};

} // namespace zento
