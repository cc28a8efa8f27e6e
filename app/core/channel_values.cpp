/*
 * Two switches on the kind of input decide how many decimals a reading keeps and whether it counts
 * as a temperature. In both, the linearisation can override the sensor: an RTD in OHMS or a
 * thermocouple in TC_mV keeps three places instead of two and is no temperature.
 */
#include "app/core/channel_values.h"

#include "platform/numbers.h"

namespace zento {
namespace {

using namespace inputs;

int decimal_places(All_Input_Types input_type, All_Input_Linearisation linearisation)
{
    switch (input_type) {
    case RTD:
    case RTD_NARROW:
        return linearisation == OHMS ? 3 : 2;
    case THERMOCOUPLE:
        return linearisation == TC_mV ? 3 : 2;
    case Thermistor:
    case HUMIDITY:
    case FREQUENCY:
    case GENERIC_TEMPERATURE:
    case GENERIC_DEW_POINT:
    case ABSOLUTE_HUMIDITY:
        return 2;
    case VOLTAGE_0_10V:
    case VOLTAGE_0_100mV:
    case Slidewire:
        return 3;
    default:
        // VOLTAGE_0_1V and CURRENT_4_20mA also end here, so they keep one place more than the
        // other voltage ranges.
        return 4;
    }
}

} // namespace

bool Is_Temperature_Channel(All_Input_Types input_type, All_Input_Linearisation linearisation, bool scaled,
                            elect_icon_types icon)
{
    switch (input_type) {
    case VOLTAGE_0_10V:
    case VOLTAGE_0_1V:
    case VOLTAGE_0_100mV:
    case CURRENT_4_20mA:
        // degF counts with or without scaling, degC only when `scaled` is set.
        return icon == degF || (icon == degC && scaled);
    case RTD:
    case RTD_NARROW:
        return linearisation != OHMS;
    case THERMOCOUPLE:
        return linearisation != TC_mV;
    case Thermistor:
    case GENERIC_TEMPERATURE:
    case GENERIC_DEW_POINT:
        return true;
    default:
        return false;
    }
}

float Round_Channel_Value(All_Input_Types input_type, float value, All_Input_Linearisation linearisation)
{
    return static_cast<float>(round_half_even(value, decimal_places(input_type, linearisation)));
}

} // namespace zento
