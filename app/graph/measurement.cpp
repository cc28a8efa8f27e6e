/*
 * Places the two measuring cursors and works out the figures for the table on the chart.
 * label_columns lays down the header and the row labels, and Construct_Table_Annotation then
 * appends one column for each visible trace, filled by value_column. The labels and the values are
 * built apart, so both must test the same settings in the same order. For the lethality and the
 * time above a temperature, the cursor dates first become reading indexes in ascending order, so
 * either cursor may be the earlier one.
 */
#include "app/graph/measurement.h"

#include "app/core/conversions.h"
#include "app/core/local_dates.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/graph/axes.h"
#include "app/loggers/default_channel_names.h"
#include "platform/numbers.h"

#include <algorithm>

namespace zento {
namespace {

QString not_applicable()
{
    return language_text("GRAPH_TREE", "NOT_APPLICABLE_SHORT");
}

QString measure_text(const char* key)
{
    return language_text("MULTI_GRAPH", key);
}

std::pair<int, int> readings_between(const GraphData& data, const Measurement& cursors)
{
    // The braces select the overload that returns its pair by value. Without them minmax would
    // return references to temporaries that are gone when the function returns.
    return std::minmax({Get_Reading_Index_From_Date(*data.dates, cursors.T1).previous,
                        Get_Reading_Index_From_Date(*data.dates, cursors.T2).previous});
}

ChannelSamples samples_of(const GraphData& data, const GraphTrace& trace)
{
    // The log keeps its interval in days while the samples take minutes: a quarter of a day
    // becomes 360.
    return {trace.readings, false, data.logger.log_summary().interval_days * minutes_per_day};
}

QString moment_text(DayNumber date)
{
    return Format_Local_Date(date, false) + "   " + time_of(date).toString("HH:mm:ss");
}

QString lethality_text(std::optional<LethalitySum> sum)
{
    if (!sum)
        return not_applicable();
    // A0 is shown as a plain number of seconds, other types as minutes and seconds. A sum of 2.5
    // minutes is 150 seconds in both cases.
    const double seconds = sum->minutes * seconds_per_minute;
    return limit_mark(*sum) + (Software_Settings.lethality_type == LETHALITY_A0
                                   ? single_text(float(seconds))
                                   : Format_Seconds_As_Min_Sec(round_to_int(seconds)));
}

QString time_above_text(std::optional<std::int64_t> seconds)
{
    if (!seconds)
        return not_applicable();
    // Reaching the required time exactly is a pass: with 600 seconds required, 599 fails and 600
    // passes.
    return Format_Seconds_As_Min_Sec(*seconds) +
           measure_text(*seconds < Software_Settings.time_above_seconds ? "MEASURE_FAIL" : "MEASURE_PASS");
}

ChartTable label_columns(const Measurement& cursors)
{
    const SOFTWARE_SETTINGS& settings = Software_Settings;
    const ChartCell blank{QString(15, '-')};
    // Row 0 is the header, and each row starts with two cells, the label and the date column. The
    // optional rows have no date, so their second cell is the blank one.
    ChartTable table{{blank, {language_text("MULTI_GRAPH", "TIMEDATE")}},
                     {{"T1"}, {moment_text(cursors.T1)}},
                     {{"T2"}, {moment_text(cursors.T2)}},
                     {{measure_text("MEASURE_DIFFERENCE")}, {Format_Date_Difference(cursors.T2, cursors.T1)}}};
    if (settings.lethality_enabled)
        table.push_back({{settings.lethality_units + "(Z=" + single_text(settings.lethality_z) + ")"}, blank});
    if (settings.time_above_enabled) {
        // The setting is in degrees Celsius and is converted for this label alone; the calculation
        // uses it as it is stored.
        const QString threshold = fixed_text(to_display_temperature(settings.time_above_degc), 1);
        table.push_back({{measure_text("MEASURE_TIME_ABOVE") + threshold + Get_Temperature_Unit_Text()}, blank});
    }
    return table;
}

QStringList value_column(const GraphData& data, const GraphTrace& trace, const Measurement& cursors)
{
    const int decimals = trace.decimals;
    // Rounded as they are shown, so that the difference is that of the two figures above it.
    const auto shown = [&](std::optional<double> value) {
        // With one decimal, 20.04 and 20.06 become 20.0 and 20.1, so the table shows a difference
        // of 0.1, where the unrounded values would give 0.0.
        return value ? std::optional(round_half_away(float(*value), decimals)) : value;
    };
    const auto first = shown(data.value_at(trace, cursors.T1));
    const auto second = shown(data.value_at(trace, cursors.T2));
    const auto text = [&](std::optional<double> value) {
        return value ? fixed_value_text(value, decimals) : not_applicable();
    };

    // The difference is T2 minus T1 and may be negative. It needs both values, so one missing
    // value makes it not applicable too.
    QStringList cells{text(first), text(second),
                      text(first && second ? std::optional(*second - *first) : std::nullopt)};
    if (Software_Settings.lethality_enabled)
        cells << lethality_text(Calculate_Graph_Calculations_for_Measure_Box(data, trace, cursors));
    if (Software_Settings.time_above_enabled)
        cells << time_above_text(Calculate_TimeAboveTemp(data, trace, cursors));
    return cells;
}

} // namespace

std::optional<Measurement> first_measurement(const GraphData& data, const std::optional<ChartRange>& shown_dates)
{
    constexpr int few_readings = 9;
    constexpr double first_share = 0.02;
    constexpr double second_share = 0.98;
    std::span<const DayNumber> dates = *data.dates;
    if (dates.empty())
        return std::nullopt;
    if (shown_dates) {
        // Cursors outside a zoomed view could be neither seen nor moved.
        const auto first = std::ranges::lower_bound(dates, shown_dates->low);
        // Readings exactly on either edge of the view are included. Both searches need the dates
        // in ascending order.
        const auto last = std::ranges::upper_bound(dates, shown_dates->high);
        dates = std::span(first, last);
        // A view zoomed in between two readings has none to hold on to, so the cursors go 2% and
        // 98% along the view itself: from 10 to 12 they stand at 10.04 and 11.96.
        if (dates.empty())
            return Measurement{shown_dates->low + shown_dates->size() * first_share,
                               shown_dates->low + shown_dates->size() * second_share};
    }
    const int count = int(dates.size());
    if (count <= few_readings)
        return Measurement{dates.front(), dates.back()};
    // With 100 readings the cursors land on indexes 2 and 98. With 10 the second share rounds to
    // 10, one past the end, hence the limit of count - 1.
    return Measurement{dates[round_to_int(count * first_share)],
                       dates[std::min(round_to_int(count * second_share), count - 1)]};
}

std::optional<LethalitySum> Calculate_Graph_Calculations_for_Measure_Box(const GraphData& data, const GraphTrace& trace,
                                                                         const Measurement& cursors)
{
    const auto lethality = configured_lethality();
    const auto [first, last] = readings_between(data, cursors);
    // Equal indexes mean that both cursors lie in one interval. A trace that never reaches the
    // minimum temperature gets no figure at all, not a zero.
    if (!lethality || first == last || !trace.measures_temperature() || trace.highest_stored() < lethality->minimum)
        return std::nullopt;
    // The sum starts one past the first index, so the reading that opens the span is not counted
    // itself.
    return trace_lethality(data, trace, first + 1, last, *lethality);
}

std::optional<std::int64_t> Calculate_TimeAboveTemp(const GraphData& data, const GraphTrace& trace,
                                                    const Measurement& cursors)
{
    if (!trace.measures_temperature())
        return std::nullopt;
    const auto [first, last] = readings_between(data, cursors);
    return seconds_above(first, last, samples_of(data, trace), Software_Settings.time_above_degc);
}

ChartTable Construct_Table_Annotation(const GraphData& data, const Measurement& cursors)
{
    ChartTable table = label_columns(cursors);
    for (const GraphTrace* trace : data.traces_by_channel()) {
        if (trace->info->HIDE)
            continue;
        table[0].push_back({shown_channel_name(*trace->info, trace->channel)});
        const QStringList cells = value_column(data, *trace, cursors);
        // Cell 0 belongs in table row 1, below the header. A cell without a matching label row
        // would index past the end of the table.
        for (int row = 0; row < cells.size(); ++row)
            table[row + 1].push_back({cells[row], legible(trace->colour)});
    }
    return table;
}

} // namespace zento
