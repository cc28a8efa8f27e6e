#pragma once

#include "app/loggers/logger.h"

#include <array>

namespace zento {

/// The most Y axes whose lines a tag file can hold.
inline constexpr int max_line_axes = 7;
inline constexpr std::int32_t default_line_colour = 198;

/// What the lines of a new download start with.
struct LineDefaults {
    struct Line {
        bool enabled = false;
        float value = 0;
        QString comment;
    };

    std::int32_t colour = 0;
    std::array<Line, lines_per_axis> on_temperature_axis;
};

/// The colour that the user last gave a horizontal line.
std::int32_t user_line_colour();

/// The user's line colour and the configured lines A and B.
LineDefaults configured_line_defaults();

/// The highest Y axis that a channel of the logger is on; at least 1.
int Get_Max_YaxisIndex(const Logger& logger);

/// One record for each Y axis of the logger, to become its `HorzLine_Info`. Without defaults, no line is set.
std::vector<Horizontal_Lines> default_horizontal_lines(const Logger& logger, const LineDefaults& defaults = {});

} // namespace zento
