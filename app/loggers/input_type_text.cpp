/*
 * Puts an input type and its linearisation code into words in the language in force. The type
 * selects a row of one table, and that row supplies the key of the name, the separator and the
 * curves to search for the code.
 */
#include "app/loggers/input_type_text.h"

#include "app/core/texts.h"
#include "platform/input_types.h"

#include <algorithm>
#include <span>

namespace zento {
namespace {

using namespace inputs;

struct Curve {
    int lin;
    const char* key;
};

constexpr Curve electrical_curves[] = {
    {LINEAR, "LINEAR"}, {SQRT, "SQRT"}, {ROOT_3_2, "ROOT_3_2"}, {ROOT_5_2, "ROOT_5_2"}};
constexpr Curve rtd_curves[] = {{COPPER_100, "COPPER_100"}, {NICKEL_100, "NICKEL_100"}, {NICKEL_120, "NICKEL_120"},
                                {RTD_EURO, "RTD_EURO"},     {RTD_USA, "RTD_JISC"},      {COPPER_10, "COPPER_10"},
                                {OHMS, "RTD_OHMS"}};
constexpr Curve thermistor_curves[] = {{THERM_IN_K010K_C214, "TH001"},
                                       {VISHAY_2381_640_6151, "TH002"},
                                       {VISHAY_2381_640_6233, "TH003"},
                                       {SEMITEC_103AP_2, "TH004"}};
constexpr Curve thermocouple_curves[] = {{TC_B, "TC_B"}, {TC_J, "TC_J"}, {TC_K, "TC_K"}, {TC_N, "TC_N"},
                                         {TC_R, "TC_R"}, {TC_S, "TC_S"}, {TC_T, "TC_T"}};

// `joiner` stays empty for inputs that have no curve to name. `other_curve` is the key used when
// the code is not in `curves`; when it is null, no curve text is added.
struct Input {
    int type;
    const char* key;
    const char* joiner = "";
    std::span<const Curve> curves = {};
    const char* other_curve = nullptr;
};

// Both RTD types share a key and a curve list, so they read alike. Slidewire and frequency inputs
// list no curves, so whatever their code, they read as "LINEAR".
constexpr Input input_texts[] = {
    {VOLTAGE_0_10V, "VOLTAGE_10V", ",  ", electrical_curves},
    {VOLTAGE_0_1V, "VOLTAGE_1V", ",  ", electrical_curves},
    {VOLTAGE_0_100mV, "VOLTAGE_100mV", ",  ", electrical_curves},
    {CURRENT_4_20mA, "CURRENT_4_20mA", ",  ", electrical_curves},
    {RTD, "RTD", ", ", rtd_curves},
    {RTD_NARROW, "RTD", ", ", rtd_curves},
    {Slidewire, "SLIDEWIRE", ", ", {}, "LINEAR"},
    {Thermistor, "THERMISTOR", ", ", thermistor_curves, "UNKNOWN"},
    {THERMOCOUPLE, "THERMOCOUPLE", ", ", thermocouple_curves, "UNKNOWN"},
    {HUMIDITY, "HUMIDITY"},
    {FREQUENCY, "FREQUENCY", ",  ", {}, "LINEAR"},
    {GENERIC_TEMPERATURE, "TEMPERATURE"},
    {GENERIC_DEW_POINT, "DEW_POINT"},
    {ABSOLUTE_HUMIDITY, "ABSOLUTE_HUMIDITY"},
};

QString curve_text(const Input& input, int lin)
{
    // Millivolts have no row in `thermocouple_curves`, so without this test they would read as
    // "UNKNOWN".
    if (input.type == THERMOCOUPLE && lin == TC_mV)
        return " mV";
    const auto curve = std::ranges::find(input.curves, lin, &Curve::lin);
    const char* key = curve != input.curves.end() ? curve->key : input.other_curve;
    return key ? tree_text(key) : QString();
}

} // namespace

QString tree_text(const QString& key)
{
    return language_text("GRAPH_TREE", key);
}

QString Get_Input_Type_Text(int input_type, int lin)
{
    const auto input = std::ranges::find(input_texts, input_type, &Input::type);
    // `THERMOCOUPLE` with `TC_K` gives the text of "THERMOCOUPLE", then ", ", then that of "TC_K".
    // The end test must come first, because an unknown type has no row to read.
    return input == std::end(input_texts) ? QString() : tree_text(input->key) + input->joiner + curve_text(*input, lin);
}

} // namespace zento
