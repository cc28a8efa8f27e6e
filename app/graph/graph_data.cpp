/*
 * Arranges a download for the graph and answers questions about it. The GraphData constructor
 * assigns each drawn channel to an axis, examines the readings of all channels in parallel, and
 * then adds the traces one after another. Traces point into the logger's Graph_Info, where their
 * subset and extremes are also written, so the logger's records must stay in place. The functions
 * below the class work out lethality from the stored readings and word the notes for the user.
 */
#include "app/graph/graph_data.h"

#include "app/core/conversions.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/graph/axes.h"
#include "app/loggers/channel_scaling.h"
#include "app/loggers/default_channel_names.h"
#include "platform/at_once.h"
#include "platform/failure.h"
#include "platform/failure_numbers.h"
#include "platform/input_types.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zento {
namespace {

GraphAxis axis_for(const Graph_Information& channel)
{
    return {Get_Axis_Title_Text(channel, "MULTI_GRAPH"), channel.GraphScale};
}

/// A channel of an input type that Zento does not know holds counts, which are kept for the tag file but not drawn.
bool is_drawn(const Logger& logger, int channel)
{
    // Channels count from 1 here, while Graph_Info is indexed from 0.
    return logger.Graph_Info[std::size_t(channel - 1)].ShowOnGraph && has_known_input_type(logger, channel);
}

} // namespace

QString GraphTrace::label() const
{
    // Named as the channel tree names the channel.
    return language_text("MULTI_GRAPH", "CHANNEL") + ' ' + QString::number(channel);
}

QString GraphTrace::heading() const
{
    const QString unit = Get_Unit_Text(*info);
    return unit.isEmpty() ? label() : label() + " (" + unit + ')';
}

bool GraphTrace::measures_temperature() const
{
    // A dew point is ruled out by its input type before the general temperature test is asked.
    return info->InputType != inputs::GENERIC_DEW_POINT && Is_Temperature_Input(info->InputType, info->lin);
}

float GraphTrace::highest_stored() const
{
    // A trace without readings gives 0.
    return float(stored_extremes.value_or(ChartRange{0, 0}).high);
}

int statistics_decimals(int input_type)
{
    using namespace inputs;
    constexpr int coarse_inputs[] = {Thermistor, THERMOCOUPLE,      GENERIC_TEMPERATURE, RTD, RTD_NARROW, HUMIDITY,
                                     FREQUENCY,  GENERIC_DEW_POINT, ABSOLUTE_HUMIDITY};
    return std::ranges::count(coarse_inputs, input_type) > 0 ? 2 : 6;
}

// Starts at no decimals and adds one whenever a reading, rounded to the present number, misses its
// value by more than the tolerance. The number never goes down, so the finest reading decides:
// 21.5 raises it to 1 and a later 21.25 to 2.
int resolution_of(std::span<const float> readings, int scale, int most_decimals)
{
    // A float holds about seven significant digits; what lies beyond them is not the logger's.
    constexpr double float_precision = 5e-7;
    // Asked once: it holds for every reading, and a call for each of a long log's readings is felt when a graph opens.
    const bool fahrenheit = shown_in_fahrenheit(scale);
    int decimals = 0;
    double power = 1;
    // NaN equals nothing, so the first reading is checked whatever its value.
    float checked = std::numeric_limits<float>::quiet_NaN();
    for (const float reading : readings) {
        // Loggers repeat a reading often, and a repeat needs no more decimals than the reading before it.
        if (reading == checked)
            continue;
        checked = reading;
        const double value = fahrenheit ? Convert_C_To_F(reading) : reading;
        if (!std::isfinite(value))
            continue;
        // The tolerance grows with the value, as a float's error does. 21.3 is held as about
        // 21.2999992, which is well within the 0.00001 allowed, so one decimal is enough. The
        // fixed floor serves values at or near zero, where the relative part vanishes.
        const double tolerance = std::max(std::abs(value) * float_precision, 1e-9);
        while (decimals < most_decimals && std::abs(std::nearbyint(value * power) / power - value) > tolerance) {
            ++decimals;
            power *= 10;
        }
        // No later reading can raise the number past the limit, so the rest need not be looked at.
        if (decimals == most_decimals)
            break;
    }
    return decimals;
}

// The dates are moved out of the download here, while its channel values stay behind for the body,
// which moves them into the traces one by one.
GraphData::GraphData(Logger& shown_logger, DEVICE_READINGS readings)
    : logger(shown_logger), serial_no(readings.serial_no),
      dates(std::make_shared<std::vector<DayNumber>>(std::move(readings.reading_dates)))
{
    const int axis_count = Count_Graph_Scales(logger);
    const int channels = std::min(int(logger.Graph_Info.size()), max_channels);

    // Each drawn channel and its axis, in the order of the subsets.
    std::vector<std::pair<int, int>> placed;
    for (int axis = 0; axis < axis_count; ++axis) {
        const auto first = std::ranges::find(logger.Graph_Info, axis + 1, &Graph_Information::YaxisIndex);
        // An axis that no channel names still gets an entry with the default title, so that the
        // position in `axes` stays YaxisIndex - 1. The first channel found names the axis even if
        // it is not drawn itself.
        axes.push_back(first == logger.Graph_Info.end() ? GraphAxis{} : axis_for(*first));
        for (int i = 0; i < channels; ++i) {
            if (is_drawn(logger, i + 1) && logger.Graph_Info[i].YaxisIndex == axis + 1)
                placed.emplace_back(i + 1, axis);
        }
    }
    // A channel without an axis gets one of its own: left out, it could be neither seen nor saved.
    for (int i = 0; i < channels; ++i) {
        // This catches a YaxisIndex outside 1 to axis_count. With two axes, a drawn channel that
        // names axis 5 gets a new third one, at index 2.
        if (is_drawn(logger, i + 1) && std::ranges::find(placed, i + 1, &std::pair<int, int>::first) == placed.end()) {
            axes.push_back(axis_for(logger.Graph_Info[i]));
            placed.emplace_back(i + 1, int(axes.size()) - 1);
        }
    }

    // The channels before the first that falls short are added, and their readings are looked through at once:
    // a long log's take long enough to be felt when a graph opens.
    const auto values_of = [&](std::size_t subset) -> std::vector<float>& {
        return readings.channel_values[std::size_t(placed[subset].first - 1)];
    };
    std::size_t whole = 0;
    // Surplus values are cut so that each reading has its date: 102 values against 100 dates
    // become 100. The loop stops at the first channel that has too few, and `whole` is then its
    // subset.
    for (; whole < placed.size() && values_of(whole).size() >= dates->size(); ++whole)
        values_of(whole).resize(dates->size());
    std::vector<Findings> findings(whole);
    // The jobs just read the logger and write to their own element of `findings`. Whatever changes
    // the logger, the axes or the list of traces is left to add_trace, after all jobs are done.
    at_once(whole, [&](std::size_t subset) {
        const Graph_Information& info = logger.Graph_Info[std::size_t(placed[subset].first - 1)];
        const std::vector<float>& values = values_of(subset);
        Findings& found = findings[subset];
        found.stored_extremes = extremes_of(values);
        found.shown = trace_values(info.GraphScale, values);
        found.shown_extremes = extremes_of(found.shown);
        found.decimals = resolution_of(values, info.GraphScale, statistics_decimals(info.InputType));
    });
    // The order matters: add_trace numbers a subset by how many traces there are already.
    for (std::size_t subset = 0; subset < whole; ++subset) {
        const auto [channel, axis] = placed[subset];
        add_trace(channel, axis, std::move(values_of(subset)), std::move(findings[subset]));
    }
    // Thrown last, so the logger already holds the new subsets and extremes of the channels before
    // this one.
    if (whole < placed.size())
        throw Failure(subscript_out_of_range, "NewGraph",
                      QString("Readings of channel %1 are missing").arg(placed[whole].first));
}

void GraphData::add_trace(int channel, int axis, std::vector<float> readings, Findings findings)
{
    Graph_Information& info = logger.Graph_Info[channel - 1];
    info.SubSet = int(traces.size());
    std::optional<ChartRange> extremes = findings.stored_extremes;
    // Converting the two stored extremes is enough, since the change to Fahrenheit keeps their
    // order.
    if (extremes)
        extremes = {to_shown(info.GraphScale, float(extremes->low)), to_shown(info.GraphScale, float(extremes->high))};
    // These two are in the unit shown, unlike stored_extremes in the trace. Code that compares
    // them with alarm levels must convert the levels first. A channel without extremes gets 0 for
    // both.
    info.MinRecordedValue = extremes ? float(extremes->low) : 0;
    info.MaxRecordedValue = extremes ? float(extremes->high) : 0;

    std::optional<ChartRange>& range = axes[axis].range;
    // Channels that share an axis widen its range together: 0 to 50 and -20 to 30 give -20 to 50.
    // A channel that asks for no fixed range leaves it as it is.
    if (const auto wanted = fixed_axis_range(info.GraphScale, extremes))
        range = range ? range->united(*wanted) : wanted;

    // Filled by position, in the order of GraphTrace's fields. The pointer to `info` refers to the
    // logger's record, not to a copy.
    traces.push_back({channel, axis, &info, std::move(readings),
                      std::make_shared<std::vector<float>>(std::move(findings.shown)), Get_Trace_Color(info.SubSet),
                      findings.decimals, findings.stored_extremes, findings.shown_extremes});
}

const GraphTrace* GraphData::trace_of(int channel) const
{
    // The result points into `traces` and holds until that vector changes.
    const auto found = std::ranges::find(traces, channel, &GraphTrace::channel);
    return found == traces.end() ? nullptr : &*found;
}

std::vector<const GraphTrace*> GraphData::traces_by_channel() const
{
    std::vector<const GraphTrace*> ordered;
    for (const GraphTrace& trace : traces)
        ordered.push_back(&trace);
    // With channels 1 and 3 on the first axis and 2 on the second, `traces` holds 1, 3, 2 and this
    // gives 1, 2, 3.
    std::ranges::sort(ordered, {}, &GraphTrace::channel);
    return ordered;
}

std::optional<double> GraphData::value_at(const GraphTrace& trace, DayNumber date) const
{
    // The lookup works on the stored readings, and its result is converted afterwards.
    const auto stored = Trace_Value_At_Date(*dates, trace.readings, date);
    return stored ? std::optional(to_shown(trace.info->GraphScale, float(*stored))) : std::nullopt;
}

std::optional<Lethality> configured_lethality()
{
    const SOFTWARE_SETTINGS& settings = Software_Settings;
    if (!settings.lethality_enabled)
        return std::nullopt;
    return Lethality{settings.lethality_reference_degc, settings.lethality_z, settings.lethality_minimum_degc};
}

inputs::elect_icon_types scaled_temperature_unit(const Graph_Information& info)
{
    using namespace inputs;
    const bool scaled = info.InputType <= CURRENT_4_20mA && info.GraphScale >= scale_first_custom_unit &&
                        info.GraphScale <= scale_other_custom_units;
    // The unit text must match exactly. A scaled electrical input in "°F" gives degF, while one in
    // "bar" gives PERC, as does any channel that is not scaled.
    return scaled && info.Custom_Units == "°C" ? degC : scaled && info.Custom_Units == "°F" ? degF : PERC;
}

namespace {

/// Readings are held in degrees Celsius, but for an electrical input scaled to degrees Fahrenheit.
bool held_in_fahrenheit(const GraphTrace& trace)
{
    // This depends on how the readings are stored, not on the unit on show, so switching the
    // display leaves the lethality unchanged.
    return scaled_temperature_unit(*trace.info) == inputs::degF;
}

} // namespace

LethalitySum trace_lethality(const GraphData& data, const GraphTrace& trace, int first, int last,
                             const Lethality& lethality)
{
    return lethality_of_pairs(*data.dates, trace.readings, held_in_fahrenheit(trace), first, last, lethality);
}

std::vector<LethalitySum> running_lethality(const GraphData& data, const GraphTrace& trace, const Lethality& lethality)
{
    return accumulated_lethality(*data.dates, trace.readings, held_in_fahrenheit(trace), lethality);
}

QString unknown_input_note(const Logger& logger)
{
    QStringList lines;
    for (int channel = 1; channel <= std::ssize(logger.Graph_Info); ++channel) {
        const Graph_Information& info = logger.Graph_Info[std::size_t(channel - 1)];
        // Just channels meant for the graph are reported. Trimming takes off the space that an
        // empty Descriptor leaves behind.
        if (info.ShowOnGraph && !has_known_input_type(logger, channel))
            lines << language_text("EXCHANGE_PROBLEMS", "UNKNOWN_INPUT_TYPE")
                         .arg((short_channel_name(channel) + ' ' + info.Descriptor).trimmed())
                         .arg(info.InputType);
    }
    return lines.join('\n');
}

QString limit_mark(const LethalitySum& sum)
{
    return sum.limited ? QString("≥ ") : QString();
}

} // namespace zento
