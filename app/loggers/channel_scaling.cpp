/*
 * Converts a channel's value between its electrical input and its engineering units, and
 * classifies input types. Both conversions take the electrical limits from range_of. Root laws
 * pass through the range 0 to 1 and are clamped to it, while linear channels use plain proportion
 * and may run beyond the limits.
 */
#include "app/loggers/channel_scaling.h"

#include "app/core/channel_values.h"
#include "app/loggers/vt9000_logger.h"
#include "codecs/electrical_range.h"
#include "codecs/scaled_value.h"

#include <algorithm>
#include <cmath>

namespace zento {
namespace {

using namespace codecs;
using namespace inputs;

ValueRange range_of(const EngineeringScale& scale)
{
    return electrical_range(scale.input_type).value_or(ValueRange{0, 1});
}

/// The power to which the square root of the normalised value is raised; nothing for a linear law.
std::optional<int> root_power(int lin)
{
    switch (lin) {
    case SQRT:
        return 1;
    case ROOT_3_2:
        return 3;
    case ROOT_5_2:
        return 5;
    default:
        return std::nullopt;
    }
}

} // namespace

double Normalise_To_Unit_Range(float lo, float& hi, double value)
{
    // `hi` changes for the caller as well, so a later step with the same pair uses the widened
    // range: 5 to 5 becomes 5 to 6.
    if (lo == hi)
        hi = lo + 1;
    return std::clamp((value - lo) / (hi - lo), 0.0, 1.0);
}

double Denormalise_From_Unit_Range(float lo, float hi, double x)
{
    const double y = x * (hi - lo) + lo;
    // Compared in single precision like the limits, so an excess too small for a float is left in
    // the result.
    if (static_cast<float>(y) < lo)
        return lo;
    return static_cast<float>(y) > hi ? hi : y;
}

float Scale_Electrical_To_Engineering(const EngineeringScale& scale, float value)
{
    auto [lo, hi] = range_of(scale);
    double electrical = value;
    if (const auto power = root_power(scale.lin)) {
        const double root = std::sqrt(Normalise_To_Unit_Range(lo, hi, value));
        // On a range of 0 to 10 with ROOT_3_2, 2.5 normalises to 0.25, its root 0.5 is cubed to
        // 0.125, and the result is 1.25.
        electrical = Denormalise_From_Unit_Range(lo, hi, std::pow(root, *power));
    }
    return static_cast<float>(scale.eng_lo + (scale.eng_hi - scale.eng_lo) * (electrical - lo) / (hi - lo));
}

float Scale_Engineering_To_Electrical(const EngineeringScale& scale, float value)
{
    auto [lo, hi] = range_of(scale);
    // A scale without width would lead to a division by zero below.
    if (scale.eng_lo == scale.eng_hi)
        return lo;

    const float span = hi - lo;
    const float linear = (value - scale.eng_lo) / ((scale.eng_hi - scale.eng_lo) / span) + lo;
    const auto power = root_power(scale.lin);
    if (!power)
        return linear;

    const double normalised = Normalise_To_Unit_Range(lo, hi, linear);
    // Undoes the root law by raising to 2 / power: 1.25 on a range of 0 to 10 with ROOT_3_2
    // normalises to 0.125, whose square has the cube root 0.25, which gives 2.5 again.
    return static_cast<float>(std::pow(normalised * normalised, 1.0 / *power) * span + lo);
}

bool has_known_input_type(const Logger& logger, int channel)
{
    // Channels count from 1. Numbers outside the list are answered here with true, which also
    // keeps the index below in range.
    if (logger.kept_over_own_range() || channel == frequency_channel || channel < 1 ||
        channel > std::ssize(logger.Graph_Info))
        return true;
    const Graph_Information& info = logger.Graph_Info[std::size_t(channel - 1)];
    return info.InputType == inputs::FREQUENCY ||
           codecs::Has_Scaled_Range(inputs::All_Input_Types(info.InputType), inputs::All_Input_Linearisation(info.lin));
}

bool Is_Temperature_Input(int input_type, int lin)
{
    return Is_Temperature_Channel(All_Input_Types(input_type), All_Input_Linearisation(lin), false, Default);
}

bool Is_Temperature_Or_Humidity_Input(int input_type, int lin)
{
    // Dew point is ruled out before the temperature test, whatever that test would say of it.
    return input_type == HUMIDITY || (input_type != GENERIC_DEW_POINT && Is_Temperature_Input(input_type, lin));
}

} // namespace zento
