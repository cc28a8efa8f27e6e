#include "app/graph/axes.h"

#include "app/core/conversions.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/horizontal_lines.h"
#include "platform/colours.h"
#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zento {
namespace {

struct AxisKind {
    int scale;
    const char* title_key;
    int decimals;
};

constexpr AxisKind axis_kinds[] = {
    {scale_temperature, "TEMPERATURE", 3},
    {scale_humidity, "HUMIDITY", 2},
    {scale_volts, "VOLTAGE_1V_10V", 6},
    {scale_millivolts, "VOLTAGE_100mV", 4},
    {scale_milliamps, nullptr, 4},
    {scale_ohms, "OHMS", 3},
    {scale_slidewire, "SLIDEWIRE", 2},
    {scale_counts, "COUNTS", 1},
    {scale_absolute_humidity, "ABSOLUTE_HUMIDITY", 2},
};

AxisKind kind_of(int scale)
{
    const auto found = std::ranges::find(axis_kinds, scale, &AxisKind::scale);
    return found != std::end(axis_kinds) ? *found : AxisKind{scale, nullptr, 6};
}

} // namespace

int Count_Graph_Scales(const Logger& logger)
{
    return logger.has_one_sensor() ? 1 : Get_Max_YaxisIndex(logger);
}

int Count_Graph_Profiles(const Logger& logger)
{
    return std::max(1, int(std::ranges::count(logger.Graph_Info, true, &Graph_Information::ShowOnGraph)));
}

QString Get_Axis_Title_Text(const Graph_Information& channel, const QString& section)
{
    if (channel.GraphScale == scale_milliamps)
        return '4' + language_text("GRAPH_TREE", "RANGE_TO") + "20mA";
    const char* key = kind_of(channel.GraphScale).title_key;
    QString title = key ? language_text(section, key) : channel.Custom_Units.trimmed();
    if (channel.GraphScale == scale_temperature)
        title += " (" + Get_Temperature_Unit_Text() + ")";
    return title.isEmpty() ? "?" : title;
}

QString Get_Unit_Text(const Graph_Information& channel)
{
    if (channel.GraphScale == scale_milliamps)
        return "mA";
    if (channel.GraphScale == scale_temperature)
        return Get_Temperature_Unit_Text();
    // The other titles end in their unit in brackets, in the words of the language in force.
    const char* key = kind_of(channel.GraphScale).title_key;
    if (!key)
        return channel.Custom_Units.trimmed();
    const QString title = language_text("MULTI_GRAPH", key).trimmed();
    const qsizetype open = title.lastIndexOf('(');
    return open >= 0 && title.endsWith(')') ? title.mid(open + 1, title.size() - open - 2).trimmed() : QString();
}

int axis_decimals(int scale)
{
    return kind_of(scale).decimals;
}

std::optional<ChartRange> fixed_axis_range(int scale, const std::optional<ChartRange>& extremes)
{
    if (scale == scale_humidity)
        return ChartRange{-10, 110};
    if (scale == scale_absolute_humidity && extremes)
        return ChartRange{std::max(0.0, std::trunc(extremes->low - 2)), std::trunc(extremes->high + 2)};
    return std::nullopt;
}

std::optional<ChartRange> unzoomed_axis_range(int scale)
{
    return scale == scale_humidity ? std::optional(ChartRange{0, 100}) : std::nullopt;
}

QColor Get_Trace_Color(int trace)
{
    // Eight colours, then black eight times.
    constexpr std::array<int, 16> colours{0xFF0000, 0x009B00, 0x0000FF, 0xFF00FF,
                                          0x0080FF, 0xFFFF00, 0x0E9CEF, 0x00FF00};
    return from_stored_colour(colours[trace % colours.size()]);
}

QColor legible(QColor colour)
{
    constexpr double palest = 120;
    const double brightness = 0.3 * colour.red() + 0.59 * colour.green() + 0.11 * colour.blue();
    return brightness > palest ? colour.darker(int(115 * brightness / palest)) : colour;
}

bool shown_in_fahrenheit(int scale)
{
    return scale == scale_temperature && Software_Settings.fahrenheit();
}

float to_shown(int scale, float stored)
{
    return shown_in_fahrenheit(scale) ? Convert_C_To_F(stored) : stored;
}

float to_stored(int scale, float shown)
{
    return shown_in_fahrenheit(scale) ? Convert_F_To_C(shown) : shown;
}

std::vector<float> trace_values(int scale, std::span<const float> readings)
{
    constexpr float noise_around_zero = 0.004F;
    constexpr float drawn_zero = -0.0001F;

    std::vector<float> values(readings.begin(), readings.end());
    if (shown_in_fahrenheit(scale))
        std::ranges::transform(values, values.begin(), Convert_C_To_F);
    if (scale == scale_temperature || scale == scale_humidity)
        std::ranges::replace_if(
            values, [](float value) { return std::abs(value) < noise_around_zero; }, drawn_zero);
    return values;
}

QString fixed_value_text(std::optional<double> value, int decimals)
{
    return value && std::isfinite(*value) ? fixed_text(*value, decimals) : value_text(std::nullopt, 0);
}

QString value_text(std::optional<double> value, int decimals)
{
    return value && std::isfinite(*value) ? single_text(float(round_half_even(*value, decimals)))
                                          : language_text("GRAPH_TREE", "NOT_APPLICABLE");
}

} // namespace zento
