/*
 * Builds the readings table as a list of columns, where a column is a heading and a function that
 * turns a zero-based reading into text. The table calls back for one cell at a time, so the
 * functions keep references to the graph data. Channel cells are formatted on the spot, while
 * lethality and running sums are worked out for the whole column at the first request and then
 * kept. The lethality constants are settled before the lethality is configured from them.
 */
#include "app/graph/readings_table.h"

#include "app/core/channel_values.h"
#include "app/core/conversions.h"
#include "app/core/ini_values.h"
#include "app/core/local_dates.h"
#include "app/core/log.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/graph/axes.h"
#include "app/loggers/vt9000_logger.h"
#include "platform/input_types.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace zento {
namespace {

using namespace inputs;

struct Column {
    QString heading;
    std::function<QString(int reading)> text;
};

// The first rule that fits decides, so the input type has no say for the frequency channel.
int table_decimals(const Logger& logger, const GraphTrace& trace)
{
    if (trace.channel < first_universal_channel)
        return 2;
    if (trace.channel == frequency_channel) {
        return logger.engineering_scale(frequency_channel) ? 6 : 2;
    }
    const int type = trace.info->InputType;
    return type == RTD || type == RTD_NARROW || type == Thermistor || type == THERMOCOUPLE ? 2 : 6;
}

/// The values as the table shows them. Its sums add these up, so that a reader can check them.
std::vector<float> listed_values(const Logger& logger, const GraphTrace& trace)
{
    const int decimals = table_decimals(logger, trace);
    // A copy, so that the trace keeps its stored values.
    std::vector<float> values = trace.readings;
    // A value is converted to the shown scale first and rounded afterwards: 0.125 on that scale
    // becomes 0.12 with 2 decimals.
    for (float& value : values)
        value = float(round_half_even(to_shown(trace.info->GraphScale, value), decimals));
    return values;
}

/// A column of sums that are worked out when the first of them is needed.
template <typename Sum>
Column sum_column(QString heading, std::function<std::vector<Sum>()> add_up, QString (*text)(const Sum&))
{
    // Held by a shared pointer because the column is copied on its way into the table: the copies
    // share one vector, and the sums are worked out once for all of them.
    const auto sums = std::make_shared<std::vector<Sum>>();
    return {std::move(heading), [sums, add_up = std::move(add_up), text](int reading) {
                // Empty means not worked out yet. `add_up` has to give one sum for each reading,
                // as at() throws for a reading beyond them.
                if (sums->empty())
                    *sums = add_up();
                return text(sums->at(reading));
            }};
}

// When the file yields no number for `key`, the fallback is written to it as well as returned, so
// that the user finds an entry to change.
float lethality_constant(const QString& key, const QString& fallback)
{
    if (const auto stored = stored_number(Read_Ini_String(Main_Ini_File(), "GRAPH_CALCULATIONS", key)))
        return float(*stored);
    Write_Ini_String(Main_Ini_File(), "GRAPH_CALCULATIONS", key, fallback);
    return fallback.toFloat();
}

void settle_lethality_constants()
{
    SOFTWARE_SETTINGS& settings = Software_Settings;
    const int type = settings.lethality_type;
    // The file's REFERENCE_DEGC counts for the custom type alone; it is neither read nor written
    // for the others. The slope and the minimum below come from the file whatever the type.
    settings.lethality_reference_degc = type == LETHALITY_PU       ? 60
                                        : type == LETHALITY_A0     ? 80
                                        : type == LETHALITY_CUSTOM ? lethality_constant("REFERENCE_DEGC", "121.11")
                                                                   : 121.11F;
    settings.lethality_z = lethality_constant("Z_LOGSLOPE", "10");
    settings.lethality_minimum_degc = lethality_constant("MINIMUM_DEGC", "90");

    // The first pair names its type because the element type of the whole list is deduced from it.
    for (const auto& [name, value] : {std::pair{"ZlogSlope=", settings.lethality_z},
                                      {"tlimit=", settings.lethality_minimum_degc},
                                      {"tIdeal=", settings.lethality_reference_degc}})
        Append_Log_Line(name + single_text(value) + "---- Generate F0 for grid2");
    Append_Log_Line(type == LETHALITY_A0 ? "Calculate in Seconds" : "Calculate in Minutes");
}

bool has_lethality(const Graph_Information& info)
{
    const elect_icon_types unit = scaled_temperature_unit(info);
    return Is_Temperature_Channel(All_Input_Types(info.InputType), All_Input_Linearisation(info.lin), unit != PERC,
                                  unit);
}

QString lethality_text(const LethalitySum& sum)
{
    // Sums are kept in minutes and turned into seconds for A0 alone. The decimals shrink as the
    // sum grows, and for A0 too the limit is judged in minutes: 0.5 minutes is 30 seconds and gets
    // 2 decimals, while 3.14159 minutes of another type becomes 3.142.
    const double minutes = sum.minutes;
    if (Software_Settings.lethality_type == LETHALITY_A0)
        return limit_mark(sum) + double_text(round_half_even(minutes * seconds_per_minute, minutes < 1 ? 2 : 1));
    return limit_mark(sum) + double_text(round_half_even(minutes, minutes < 1 ? 4 : minutes < 10 ? 3 : 2));
}

// Adds a lethality column for each temperature channel, or none at all: one channel that came
// within 20 degrees of the minimum brings in the columns of the colder ones too.
void Add_F0_Column_To_Table(std::vector<Column>& columns, const GraphData& data)
{
    constexpr double too_cold_by = 20;
    // Left before the constants are settled, so the settings file is not touched while the
    // lethality is off.
    if (!Software_Settings.lethality_enabled)
        return;
    settle_lethality_constants();
    // Dereferenced unchecked, which relies on the test and the settling above.
    const Lethality lethality = *configured_lethality();

    std::vector<Column> added;
    bool warm_enough = false;
    for (const GraphTrace* trace : data.traces_by_channel()) {
        if (!has_lethality(*trace->info))
            continue;
        const bool scaled_to_fahrenheit = scaled_temperature_unit(*trace->info) == degF;
        // Brought to Celsius, the unit of the minimum. With a minimum of 90, a highest reading of
        // 70 is just warm enough and 69.9 is not.
        const float highest = scaled_to_fahrenheit ? Convert_F_To_C(trace->highest_stored()) : trace->highest_stored();
        warm_enough = warm_enough || lethality.minimum - highest <= too_cold_by;

        // The constants are copied in, as the function runs after this method has returned; `data`
        // is held by reference.
        const std::function add_up = [&data, trace, lethality] { return running_lethality(data, *trace, lethality); };
        added.push_back(sum_column(trace->label() + ':' + Software_Settings.lethality_units, add_up, lethality_text));
    }
    if (warm_enough)
        columns.insert(columns.end(), added.begin(), added.end());
}

Column running_sum_column(const GraphData& data, const GraphTrace& trace)
{
    const std::function add_up = [&data, &trace] {
        std::vector<double> sums;
        // Adds up the rounded values that the table lists. A value that is not finite adds
        // nothing, so the sum above it is repeated: 1, NaN, 2 gives 1, 1, 3.
        for (const float value : listed_values(data.logger, trace))
            sums.push_back((sums.empty() ? 0 : sums.back()) + (std::isfinite(value) ? value : 0));
        return sums;
    };
    return sum_column<double>(trace.label() + ":SUM", add_up, [](const double& sum) {
        // Fewer decimals as the sum grows: 9.876 becomes 9.88 and 12.34 becomes 12.3.
        return double_text(round_half_even(sum, sum < 1 ? 3 : sum < 10 ? 2 : 1));
    });
}

/// Every reading of a channel with the same decimals: those of its resolution, up to the table's.
Column channel_column(const GraphData& data, const GraphTrace& trace)
{
    const int scale = trace.info->GraphScale;
    // The trace's resolution was worked out in the same unit up to the statistics' decimals; it is the table's too
    // when it stopped short of them or the table shows no more, as the search for more decimals went the same way.
    const int most = table_decimals(data.logger, trace);
    const int statistics_most = statistics_decimals(trace.info->InputType);
    // With 2 decimals for the statistics and 6 for the table, a trace that needed 1 keeps 1, but
    // one that used both is searched again up to 6.
    const int decimals = trace.decimals < statistics_most || most <= statistics_most
                             ? std::min(trace.decimals, most)
                             : resolution_of(trace.readings, scale, most);
    return {trace.heading(), [&trace, scale, decimals](int reading) {
                // A half is rounded away from zero, as the statistics above the table round it.
                return fixed_value_text(round_half_away(to_shown(scale, trace.readings[reading]), decimals), decimals);
            }};
}

} // namespace

TextTable Load_Readings_Table(const GraphData& data)
{
    Append_Log_Line("Attempting to load table data");
    // The reading's number counts from 1, though the functions are given it from 0.
    std::vector<Column> columns{{QString(), [](int reading) { return QString::number(reading + 1); }},
                                {language_text("MULTI_GRAPH", "TIMEDATE"),
                                 [&data](int reading) { return Format_Local_Date((*data.dates)[reading], true); }}};
    for (const GraphTrace* trace : data.traces_by_channel())
        columns.push_back(channel_column(data, *trace));
    Append_Log_Line(QString("Cols=%1").arg(columns.size()));
    // One more than the readings, for the heading row.
    Append_Log_Line(QString("Rows=%1").arg(data.reading_count() + 1));

    Append_Log_Line("Attempt to generate F0 for Grid");
    // Placed between the channels and the sums, as the order of adding is the order on the sheet.
    Add_F0_Column_To_Table(columns, data);
    Append_Log_Line("generate F0 done");

    for (const GraphTrace* trace : data.traces_by_channel()) {
        if (trace->info->InputType == FREQUENCY)
            columns.push_back(running_sum_column(data, *trace));
    }
    Append_Log_Line("Completed table data load");

    // Row 0 holds the headings, so row 1 is reading 0. The columns are copied into the function
    // and live as long as the table does.
    return {data.reading_count(), int(columns.size()), [columns](int row, int column) {
                return row == 0 ? columns.at(column).heading : columns.at(column).text(row - 1);
            }};
}

} // namespace zento
