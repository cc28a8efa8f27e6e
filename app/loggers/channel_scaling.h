#pragma once

#include "app/loggers/logger.h"

#include <optional>

namespace zento {

/// Where `value` lies between `lo` and `hi`, limited to 0..1. An empty range is first widened: `hi` becomes `lo` + 1.
double Normalise_To_Unit_Range(float lo, float& hi, double value);

/// The value at the fraction `x` of the way from `lo` to `hi`, limited to them.
double Denormalise_From_Unit_Range(float lo, float hi, double x);

/// The scale of a channel (from 1) whose readings are in engineering units, as its logger gives it.
inline std::optional<EngineeringScale> engineering_scale(const Logger& logger, int channel)
{
    return logger.engineering_scale(channel);
}

float Scale_Electrical_To_Engineering(const EngineeringScale& scale, float value);

/// The inverse. An engineering range of no width gives the electrical low.
float Scale_Engineering_To_Electrical(const EngineeringScale& scale, float value);

/// Whether the readings of a channel (from 1) are values. Those of an input type that Zento does not know are the
/// logger's counts, which are kept and stored as they came but never drawn or computed with.
bool has_known_input_type(const Logger& logger, int channel);

bool Is_Temperature_Input(int input_type, int lin);
bool Is_Temperature_Or_Humidity_Input(int input_type, int lin);

} // namespace zento
