#pragma once

#include "app/graph/graph_data.h"

#include <optional>
#include <vector>

namespace zento {

/// A horizontal line as the user enters it; the value is in the unit shown.
struct LineEntry {
    float value = 0;
    QString comment;
    std::int32_t colour = 0;
    bool show_value = true;
};

/// Line A or line B of one axis.
class HorizontalLine {
public:
    /// Lines are numbered from 1, two to an axis.
    HorizontalLine(Logger& logger, int id);

    int id() const { return id_; }
    /// The place, from 1, of its record in `HorzLine_Info`.
    int record() const { return record_of(id_); }
    static int record_of(int id) { return (id - 1) / lines_per_axis + 1; }
    int slot_number() const { return (id_ - 1) % lines_per_axis + 1; }
    QString axis_title(const GraphData& data) const;
    /// The range of its axis when that is fixed, beyond which the line is never seen.
    std::optional<ChartRange> fixed_axis_range(const GraphData& data) const;

    bool is_shown() const;
    LineEntry entry() const;
    ChartLevel level() const;

    void show(const LineEntry& entry);
    void clear();

private:
    Horizontal_Lines* lines_;
    const LineSlot* slot_;
    int id_;
};

/// Every line of the logger, shown or not, in the order of their ids.
std::vector<HorizontalLine> line_slots_of(Logger& logger);
bool Is_Any_Horizontal_Line_Shown(Logger& logger);
/// The first free line of a record (from 1).
std::optional<HorizontalLine> free_line_slot(Logger& logger, int record);

/// The high and the low alarm level of a channel.
std::vector<ChartLevel> alarm_levels(const GraphTrace& trace);
/// The range that shows both levels and all readings.
ChartRange alarm_axis_range(const GraphTrace& trace);
bool stayed_within_alarm_levels(const GraphTrace& trace);

} // namespace zento
