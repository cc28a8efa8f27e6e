/*
 * Builds the horizontal-line records of a new download, one for each Y axis. The default colour
 * goes on both lines of an axis, while the configured levels go only on axes with the temperature
 * scale.
 */
#include "app/loggers/horizontal_lines.h"

#include "app/core/settings.h"
#include "platform/numbers.h"
#include "platform/user_settings.h"

#include <algorithm>

namespace zento {
namespace {

void apply(const LineDefaults::Line& configured, const LineSlot& line, Horizontal_Lines& lines)
{
    // A line that is not enabled keeps `no_line` as its level and stays hidden.
    if (!configured.enabled)
        return;
    lines.*line.shown = true;
    lines.*line.value = static_cast<float>(round_half_even(configured.value, 2));
    lines.*line.comment = configured.comment.trimmed();
    // The level is shown where there is no comment. One of spaces alone counts as none, since it
    // was trimmed first.
    lines.*line.show_value = (lines.*line.comment).isEmpty();
}

} // namespace

std::int32_t user_line_colour()
{
    const std::optional<double> stored = parse_number(user_setting("HorzLine", "Color"));
    // A setting that does not parse as a number gives the default colour.
    return stored ? round_to_int(*stored) : default_line_colour;
}

LineDefaults configured_line_defaults()
{
    const SOFTWARE_SETTINGS& settings = Software_Settings;
    return {user_line_colour(),
            {{{settings.hor_line_a_enabled, settings.hor_line_a_value, settings.hor_line_a_comment},
              {settings.hor_line_b_enabled, settings.hor_line_b_value, settings.hor_line_b_comment}}}};
}

int Get_Max_YaxisIndex(const Logger& logger)
{
    // Starting at 1 gives even a logger without channels one record.
    int highest = 1;
    for (const Graph_Information& channel : logger.Graph_Info)
        highest = std::max(highest, channel.YaxisIndex);
    return highest;
}

std::vector<Horizontal_Lines> default_horizontal_lines(const Logger& logger, const LineDefaults& defaults)
{
    std::vector<Horizontal_Lines> axes;
    for (int axis = 1; axis <= Get_Max_YaxisIndex(logger); ++axis) {
        Horizontal_Lines& lines = axes.emplace_back();
        lines.YaxisIndex = axis;
        const auto channel = std::ranges::find(logger.Graph_Info, axis, &Graph_Information::YaxisIndex);
        if (channel != logger.Graph_Info.end())
            lines.GraphScale = channel->GraphScale;

        for (int slot = 0; slot < lines_per_axis; ++slot) {
            const LineSlot& line = line_slots[slot];
            // The numbers run on from axis to axis: axis 1 has 2 and 3, axis 2 has 4 and 5.
            lines.*line.index = lines_per_axis * axis + slot;
            lines.*line.colour = defaults.colour;
            if (lines.GraphScale == scale_temperature)
                apply(defaults.on_temperature_axis[slot], line, lines);
        }
    }
    return axes;
}

} // namespace zento
