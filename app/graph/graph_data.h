#pragma once

#include "app/loggers/device_collection.h"
#include "app/loggers/statistics.h"
#include "platform/chart_scene.h"
#include "platform/input_types.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace zento {

struct GraphAxis {
    QString title = "?";
    int scale = scale_other_custom_units;
    std::optional<ChartRange> range = {}; ///< The fixed range that the axis starts with.
};

/// One drawn channel.
struct GraphTrace {
    int channel = 0; ///< From 1.
    int axis = 0;    ///< From 0.
    Graph_Information* info = nullptr;
    /// As they were downloaded. Sums and the save take these, so that the unit on show cannot change a result.
    std::vector<float> readings;
    std::shared_ptr<const std::vector<float>> shown; ///< What the chart draws.
    QColor colour;
    /// The decimals that the readings need as they are shown, at most as many as the statistics are rounded to: the
    /// channel's resolution, in which its cursor values are shown.
    int decimals = 2;
    /// The lowest and highest of `readings`, found once: the window, its table and its measurements all ask.
    std::optional<ChartRange> stored_extremes;
    std::optional<ChartRange> shown_extremes; ///< Of `shown`, for the chart.

    /// "Channel 1", as the legend and the readings table name it.
    QString label() const;
    /// The label with the unit of the values shown, "Channel 1 (°F)", as the readings table heads its column.
    QString heading() const;
    /// Whether MKT, lethality and time above a temperature apply.
    bool measures_temperature() const;
    /// The highest reading as it is stored: degrees Celsius on a temperature axis.
    float highest_stored() const;
};

/// The most decimals that a channel's statistics show, by its input type.
int statistics_decimals(int input_type);
/// The fewest decimals, up to `most_decimals`, that write every reading exactly as it is shown on `scale`.
int resolution_of(std::span<const float> readings, int scale, int most_decimals);

/// The samples of the logger on show, arranged for its graph. The logger must outlive it.
class GraphData {
public:
    /// Takes the readings over, and writes each drawn channel's subset and extremes into the logger. Raises a Failure
    /// when a drawn channel has fewer values than there are dates.
    GraphData(Logger& shown_logger, DEVICE_READINGS readings);

    int reading_count() const { return int(dates->size()); }
    /// Null for a channel that is not drawn.
    const GraphTrace* trace_of(int channel) const;
    /// In channel order, where `traces` goes by axis first.
    std::vector<const GraphTrace*> traces_by_channel() const;
    /// In the unit shown.
    std::optional<double> value_at(const GraphTrace& trace, DayNumber date) const;

    Logger& logger;
    QString serial_no;
    std::shared_ptr<const std::vector<DayNumber>> dates;
    std::vector<GraphAxis> axes;
    std::vector<GraphTrace> traces; ///< By subset.

private:
    /// What a trace needs of all its readings.
    struct Findings {
        std::optional<ChartRange> stored_extremes;
        std::vector<float> shown;
        std::optional<ChartRange> shown_extremes;
        int decimals = 0;
    };

    void add_trace(int channel, int axis, std::vector<float> readings, Findings findings);
};

/// The lethality constants in force; nothing while the calculation is switched off.
std::optional<Lethality> configured_lethality();

/// The unit of an electrical input that is scaled to a temperature; PERC for any other channel.
inputs::elect_icon_types scaled_temperature_unit(const Graph_Information& info);

// The one lethality of a drawn channel, from the real time between its readings. The channel tree, the measure box
// and the readings table all take theirs from here, so that they agree on a log with gaps.

/// Over the pairs of readings whose second is `first` to `last`.
LethalitySum trace_lethality(const GraphData& data, const GraphTrace& trace, int first, int last,
                             const Lethality& lethality);

/// From the first reading to each.
std::vector<LethalitySum> running_lethality(const GraphData& data, const GraphTrace& trace, const Lethality& lethality);

/// What the user must hear about channels whose input type Zento does not know: their counts are kept, and stored
/// as they came, but not drawn. Empty when there are none.
QString unknown_input_note(const Logger& logger);

/// Put before a sum that reached the limit, since the true sum is larger: "≥ ".
QString limit_mark(const LethalitySum& sum);

} // namespace zento
