/*
 * Keeps the tables of input types, linearisations and level limits, and cuts the first two down to
 * what a firmware revision offers. Firmware_Revision() turns a version text into the number by
 * which input_choices() and curves_of() filter: both build the full table and then erase the
 * entries whose revision bounds do not fit. Nothing is stored between calls. The two predicates
 * and the level limits go by the type and curve codes alone.
 */
#include "controls/channel_setup/input_choices.h"

#include "platform/failure.h"
#include "platform/failure_numbers.h"
#include "platform/numbers.h"

namespace zento::channel_setup {
namespace {

using namespace vt9000;
using Range = ValueRange;

// Equal to the default of Curve::last_revision. A higher revision would drop every curve that has
// no bound of its own.
constexpr int highest_revision = 255;
constexpr int with_thermistor_curves = 7;
constexpr int with_fourth_thermistor = 17;
constexpr int with_narrow_rtd = 22;
constexpr int with_thermocouple_millivolts = 23;

// For each revision from 0 to 255 at least one entry of each type must survive the filter, because
// Show_Temperature_Range() falls back on the first one.
std::vector<Curve> all_curves_of(All_Input_Types type)
{
    switch (type) {
    case VOLTAGE_0_10V:
    case VOLTAGE_0_1V:
    case VOLTAGE_0_100mV:
    case CURRENT_4_20mA:
        return {{"Linear", LINEAR}, {"Sqrt", SQRT}, {"Root 3/2", ROOT_3_2}, {"Root 5/2", ROOT_5_2}};
    case RTD:
        return {{"EN60751", RTD_EURO, Range{-200, 700}},
                {"JIS1604", RTD_USA, Range{-100, 457}},
                {"Ohms", OHMS, Range{0, 350}},
                {"Ni100", NICKEL_100, Range{-60, 180}},
                {"Cu100", COPPER_100, Range{-100, 260}},
                {"Ni120", NICKEL_120, Range{-80, 230}},
                {"Cu10", COPPER_10, Range{-200, 260}, 0, with_narrow_rtd - 1}};
    // Cu10 moves here at revision 22: the RTD list has it up to 21, this one from 22 on.
    case RTD_NARROW:
        return {{"EN60751", RTD_EURO, Range{-200, 250}},
                {"JIS1604", RTD_USA, Range{-100, 250}},
                {"Ohms", OHMS, Range{0, 200}},
                {"Ni100", NICKEL_100, Range{-60, 150}},
                {"Cu100", COPPER_100, Range{-100, 240}},
                {"Ni120", NICKEL_120, Range{-80, 100}},
                {"Cu10", COPPER_10, Range{-200, 260}, with_narrow_rtd}};
    case Thermistor:
        // The two TH-001 entries exclude each other: revision 6 keeps the one without a range,
        // revision 7 the one with it.
        return {{"TH-001", THERM_IN_K010K_C214, std::nullopt, 0, with_thermistor_curves - 1},
                {"TH-001", THERM_IN_K010K_C214, Range{-40, 125}, with_thermistor_curves},
                {"TH-002", VISHAY_2381_640_6151, Range{-30, 90}, with_thermistor_curves},
                {"TH-003", VISHAY_2381_640_6233, Range{-30, 105}, with_thermistor_curves},
                {"TH-004", SEMITEC_103AP_2, Range{-40, 105}, with_fourth_thermistor}};
    case THERMOCOUPLE:
        return {{"K", TC_K, Range{-200, 1300}}, {"J", TC_J, Range{-200, 1200}},
                {"R", TC_R, Range{100, 1760}},  {"S", TC_S, Range{100, 1760}},
                {"N", TC_N, Range{-180, 1300}}, {"T", TC_T, Range{-200, 400}},
                {"B", TC_B, Range{700, 1820}},  {"mV", TC_mV, Range{-10, 55}, with_thermocouple_millivolts}};
    default:
        return {{"Linear", LINEAR}};
    }
}

} // namespace

int Firmware_Revision(const QString& version)
{
    // "RM-8817-05" gives "05" and so 5. A text without "-" is read whole, and one that is no
    // number counts as the oldest revision.
    const int revision = round_to_int(parse_number(version.section('-', -1)).value_or(oldest_revision));
    if (revision > highest_revision)
        throw Failure(overflow, "Morvane", "Overflow");
    return revision;
}

std::vector<InputChoice> input_choices(int revision)
{
    std::vector<InputChoice> choices{
        {"0 to 10V", VOLTAGE_0_10V},
        {"0 to 1V", VOLTAGE_0_1V},
        {"±100mV", VOLTAGE_0_100mV},
        {"4 to 20mA", CURRENT_4_20mA},
        {"RTD (LO)", RTD_NARROW, with_narrow_rtd},
        {"RTD (HI)", RTD},
        {"Slidewire", Slidewire},
        {"Thermistor", Thermistor},
        {"T/C", THERMOCOUPLE},
    };
    // At revision 21 the narrow RTD drops out and eight of the nine types remain.
    std::erase_if(choices, [=](const InputChoice& choice) { return revision < choice.first_revision; });
    return choices;
}

std::vector<Curve> curves_of(All_Input_Types type, int revision)
{
    std::vector<Curve> curves = all_curves_of(type);
    std::erase_if(curves, [=](const Curve& c) { return revision < c.first_revision || revision > c.last_revision; });
    return curves;
}

bool measures_temperature(All_Input_Types type, All_Input_Linearisation curve)
{
    // A resistance or thermocouple input read in plain ohms or millivolts has no temperature to
    // convert to Fahrenheit.
    if (type == RTD || type == RTD_NARROW)
        return curve != OHMS;
    if (type == THERMOCOUPLE)
        return curve != TC_mV;
    return type == Thermistor || type == GENERIC_TEMPERATURE;
}

bool is_root_law(All_Input_Linearisation curve)
{
    return curve == SQRT || curve == ROOT_3_2 || curve == ROOT_5_2;
}

// Depends on the type only, so an RTD has one pair of limits for all its curves, wider than any of
// their measuring ranges.
ValueRange unscaled_level_limits(All_Input_Types type)
{
    switch (type) {
    case VOLTAGE_0_10V:
        return {0, 11};
    case VOLTAGE_0_1V:
        return {0, 1.1F};
    case VOLTAGE_0_100mV:
        return {-110, 110};
    case CURRENT_4_20mA:
        return {0, 21};
    case Slidewire:
    case HUMIDITY:
        return {0, 100};
    case RTD:
        return {-200, 850};
    case RTD_NARROW:
        return {-200, 350};
    case Thermistor:
    case GENERIC_TEMPERATURE:
        return {-50, 150};
    case THERMOCOUPLE:
        return {-200, 2000};
    case FREQUENCY:
        return {0, 65535};
    default:
        return {-9999, 9999};
    }
}

} // namespace zento::channel_setup
