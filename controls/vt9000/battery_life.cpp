/*
 * Estimates battery life from the average current over one sample period. Each activity is a load
 * with a duration and a current; the loads are spread over the period, sleep fills the rest, and
 * the battery's capacity divided by the sum gives the hours. What the universal inputs cost comes
 * from a table keyed by which inputs are enabled, and the resulting days are finally shortened for
 * ageing.
 */
#include "controls/vt9000/battery_life.h"

#include "controls/vt9000/channel_setup.h"
#include "platform/failure.h"
#include "platform/numbers.h"

#include <optional>

namespace zento::vt9000 {
namespace {

constexpr double sleep_amperes = 0.00003;
constexpr double battery_ampere_hours = 2.2;
constexpr float ageing_per_year = 0.03f;
constexpr int division_by_zero = 11;

/// A current that flows for a part of every sample period.
struct Load {
    double seconds;
    double amperes;

    // Spreads the load over the whole period: waking up, 0.0124 s at 0.002 A, averages 0.00000248
    // A over 10 s. The division is done in double, so a whole-number period loses nothing.
    double average(int period) const { return seconds / period * amperes; }
};

constexpr Load wake_up{0.0124, 0.002};
constexpr Load internal_humidity{0.045, 0.0025};
constexpr Load storing{0.01, 0.0015};

/// What the universal inputs cost for one choice of enabled inputs, by their common input type.
struct InputCosts {
    Load electrical; ///< voltages, current and thermocouples
    double rtd_seconds, rtd_narrow_amperes, rtd_amperes;
    double resistor_awake_seconds, resistor_seconds, slidewire_amperes, thermistor_amperes;
};

/// `enabled` has bit 0 for input 1.
std::optional<InputCosts> costs_of(unsigned enabled)
{
    // The table covers all four inputs, the pairs 1+2, 3+4, 1+3 and 2+4, and each single input.
    // Any other set, such as three inputs or none, gives nothing.
    switch (enabled) {
    case 0b1111:
        return InputCosts{{0.42, 0.0023}, 0.9, 0.003, 0.0027, 0.66, 0.66, 0.0027, 0.0023};
    case 0b0011:
        return InputCosts{{0.42, 0.0019}, 0.9, 0.00225, 0.0021, 0.66, 0.66, 0.0021, 0.0019};
    case 0b1100:
        return InputCosts{{0.42, 0.0023}, 0.9, 0.00225, 0.0021, 0.66, 0.66, 0.0021, 0.0019};
    case 0b0101:
    case 0b1010:
        return InputCosts{{0.22, 0.0023}, 0.46, 0.003, 0.0027, 0.34, 0.66, 0.0027, 0.0023};
    case 0b0001:
    case 0b0010:
    case 0b0100:
    case 0b1000:
        return InputCosts{{0.22, 0.0019}, 0.46, 0.00225, 0.0021, 0.34, 0.34, 0.0021, 0.0019};
    default:
        return std::nullopt;
    }
}

// The time awake is kept apart from the load's own time because they can differ: a thermistor on
// inputs 1 and 3 keeps the logger awake for 0.34 s but draws its current for 0.66 s.
struct InputLoad {
    double awake_seconds = 0;
    Load load{};
};

InputLoad load_of(All_Input_Types type, const InputCosts& costs)
{
    switch (type) {
    case VOLTAGE_0_10V:
    case VOLTAGE_0_1V:
    case VOLTAGE_0_100mV:
    case CURRENT_4_20mA:
    case THERMOCOUPLE:
        return {costs.electrical.seconds, costs.electrical};
    case RTD:
        return {costs.rtd_seconds, {costs.rtd_seconds, costs.rtd_amperes}};
    case RTD_NARROW:
        return {costs.rtd_seconds, {costs.rtd_seconds, costs.rtd_narrow_amperes}};
    case Slidewire:
        return {costs.resistor_awake_seconds, {costs.resistor_seconds, costs.slidewire_amperes}};
    case Thermistor:
        return {costs.resistor_awake_seconds, {costs.resistor_seconds, costs.thermistor_amperes}};
    default:
        return {};
    }
}

/// Only enabled inputs of one type, in one of the measured combinations, are accounted for.
InputLoad universal_load(const CHANNEL_SETUP& setup)
{
    unsigned enabled = 0;
    std::optional<All_Input_Types> type;
    // The index serves both as position in channels_in_log_order and as bit number, so the
    // universal inputs have to come first in that array, in input order.
    for (std::size_t input = 0; input < universal_fields.size(); ++input) {
        const ChannelFields& channel = *channels_in_log_order[input];
        if (!(setup.*channel.enabled))
            continue;
        if (type && type != channel.input_type(setup))
            return {};
        type = channel.input_type(setup);
        enabled |= 1U << input;
    }
    const std::optional<InputCosts> costs = costs_of(enabled);
    // The type may be dereferenced here because costs exist only when at least one bit is set, and
    // the type is set together with the bit.
    return costs ? load_of(*type, *costs) : InputLoad{};
}

double average_amperes(const CHANNEL_SETUP& setup, int period, int samples_per_reading)
{
    if (period == 0 || samples_per_reading == 0)
        throw Failure(division_by_zero, "VT9000_ActiveX", "Division by zero");

    const InputLoad inputs = universal_load(setup);
    // Sleep fills what the other phases leave. The longest time awake is 0.9 + 0.0124 s, less than
    // a second, so the remainder stays positive for every positive period.
    const Load asleep{period - (wake_up.seconds + inputs.awake_seconds), sleep_amperes};
    // Storing happens once per stored reading, so with 10 samples per reading a tenth of its cost
    // falls on each period.
    double amperes = wake_up.average(period) + inputs.load.average(period) + asleep.average(period) +
                     storing.average(period) / samples_per_reading;
    if (setup.INT_RH_ENABLED && !setup.EXT_RH_ENABLED && !setup.EXT_TEMP_ENABLED)
        amperes += internal_humidity.average(period);
    return amperes;
}

} // namespace

int Calculate_Battery_Life_in_days(bool Nap, const CHANNEL_SETUP& cSetup, int Read_Rate, int Store_Rate)
{
    const double amperes = Nap ? sleep_amperes : average_amperes(cSetup, Read_Rate, Store_Rate);
    // Napping draws the sleep current alone: 2.2 / 0.00003 rounds to 73333 hours and then 3056
    // days. Ageing takes 3 % per year off, a factor of about 0.749, which leaves 2288 days. Hours
    // and days are rounded separately, so merging the steps can change the result.
    const double hours = round_half_even(battery_ampere_hours / amperes);
    const auto days = static_cast<float>(round_half_even(hours / 24));
    const float ageing = 1 - days / 365 * ageing_per_year;
    return static_cast<int>(round_half_even(double{ageing} * days));
}

} // namespace zento::vt9000
