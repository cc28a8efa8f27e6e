/*
 * Answers what a mission on an older serial tag may use, such as its sample rates, alarm limits,
 * passcode wording, unit types and sensors. Fixed facts per type come from one table that is
 * searched by type. The other answers come from testing the type in order, so an earlier test wins
 * over a later one. Where these tags have nothing special to say about an alarm range, passcode,
 * unit or sensor, the question goes on to ModelRules.
 */
#include "app/older_tag/older_tag_rules.h"

#include "app/core/logger_types.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/older_tag/older_tag_family.h"

#include <algorithm>

namespace zento {
namespace {

constexpr std::span<const int> four_lines = long_manifest_widths;

/// The `value` of the unit type VT411TR, a VT411T with a remote probe.
constexpr int remote_probe_unit = 121;

// clang-format off
constexpr Family models[] = {
    // type          manifest                 log size        LED              custom delay  owner  bleeper
    {TYPE_VT450_MK1, short_manifest_widths,   vt450_log_size, Led::None,       false, false, false, false},
    {TYPE_VT450_MK2, short_manifest_widths,   vt450_log_size, Led::None,       false, false, false, false},
    {TYPE_VT451_V1,  four_lines,              16384,          Led::SixSeconds, false, true,  true,  false},
    {TYPE_VT451_V2,  four_lines,              16384,          Led::Choice,     true,  true,  true,  false},
    {TYPE_VT410,     four_lines,              2048,           Led::None,       false, false, true,  false},
    {TYPE_VT411,     four_lines,              16384,          Led::Choice,     true,  true,  true,  true},
    {TYPE_VT430_V1,  four_lines,              8192,           Led::None,       true,  true,  true,  false},
    {TYPE_VT430_V2,  four_lines,              8192,           Led::None,       true,  true,  true,  false},
    {TYPE_VT410I,    four_lines,              2048,           Led::None,       false, false, true,  false},
    {TYPE_VT411I,    four_lines,              16384,          Led::Choice,     true,  true,  true,  true},
    {TYPE_VT410_V01, four_lines,              2048,           Led::None,       false, true,  true,  false},
    {TYPE_VT411_V01, four_lines,              16384,          Led::Choice,     true,  true,  true,  true},
    {TYPE_VT410_V10, four_lines,              2048,           Led::None,       false, true,  true,  false},
    {TYPE_VT411_V10, four_lines,              16384,          Led::Choice,     true,  true,  true,  true},
};
// clang-format on

TemperatureRange thermistor_range(const QString& name)
{
    // Each entry gives the same span twice, first in Celsius and then in Fahrenheit: 125 °C stands
    // beside 257 °F. A change to one half needs the same change in the other. The name has to
    // match exactly, case included.
    if (name == "IN-K010KC214")
        return {{-40, 125}, {-40, 257}};
    if (name == "ET086")
        return {{20, 255}, {68, 491}};
    if (name == "ATC_103AP-2")
        return {{-40, 105}, {-40, 221}};
    // An unlisted name is no error here: it gives a default range, which alarm_range hands on as
    // it is.
    return {};
}

void add_fast_rates(std::vector<Choice>& rates, int type, const RateConditions& conditions)
{
    // A type that is both infrared and thermistor skips this test and is judged by the next one,
    // where the finer rates depend on Offer_Extended_Sample_Rates. Without them it gets the
    // 30-second entry alone.
    if (is_infrared_type(type) && !is_thermistor_type(type))
        add_rates(rates, rate_seconds, 2, 58, 4);
    else if (is_thermistor_type(type) && Offer_Extended_Sample_Rates(type, conditions))
        add_rates(rates, rate_seconds, 10, 58, 4);
    else
        add_rates(rates, rate_seconds, 30, 30);
}

} // namespace

bool is_older_vt451(int type)
{
    return type == TYPE_VT451_V1 || type == TYPE_VT451_V2;
}

bool is_thermistor_type(int type)
{
    return type == TYPE_VT410 || type == TYPE_VT411;
}

bool OlderTagRules::owns(int logger_type) const
{
    return OlderTagFamily().owns(logger_type);
}

const Family& OlderTagRules::model(int logger_type) const
{
    // A type without a row takes the first one, so the first row of the table has to stay a VT450.
    const auto* found = std::ranges::find(models, logger_type, &Family::type);
    return found == std::end(models) ? models[0] : *found;
}

std::vector<Choice> OlderTagRules::sample_rates(int type, const RateConditions& conditions) const
{
    const bool older_vt451 = is_older_vt451(type);
    std::vector<Choice> rates;
    if (is_infrared_type(type) || older_vt451) {
        add_fast_rates(rates, type, conditions);
        add_rates(rates, rate_minutes, 1, 59);
        // The older VT451 stops at 23 hours because its day entries follow, and 24 hours would
        // offer the same interval as 1 day. The infrared types have no day entries and go on to
        // 24.
        add_rates(rates, rate_hours, 1, older_vt451 ? 23 : 24);
        if (older_vt451)
            add_rates(rates, rate_days, 1, 7);
    } else {
        // The short block keeps the interval as whole minutes in a single byte (see
        // encode_short_config), which sets the upper limit.
        add_rates(rates, rate_minutes, 1, most_in_a_byte);
    }
    if (is_thermistor_type(type) || is_process_type(type))
        rates.push_back(disabled_rate());
    return rates;
}

bool OlderTagRules::offers_extended_rates(int type, const RateConditions& conditions) const
{
    if (is_inductive_type(type))
        return false;
    // This compares the numeric values of the type constants, so it takes in every type numbered
    // between the two, and renumbering the constants changes the answer.
    if (type >= TYPE_VT430_V1 && type <= TYPE_VT411I)
        return true;

    const QString version = conditions.software_version.trimmed().toUpper();
    // The last character decides: a version ending in 4 passes, one ending in 3 fails, and so does
    // one ending in a letter, whose digitValue() is -1. The prefix test has already shown that
    // there is a character to read.
    if (version.startsWith("RM8800"))
        return version.back().digitValue() >= 4;
    return version.startsWith("RM8811") || version.startsWith("RM8814");
}

Range OlderTagRules::alarm_range(int type, const QString& thermistor_name, bool fahrenheit) const
{
    constexpr TemperatureRange vt430_v2{{-30, 140}, {-22, 284}};
    // Process types have fixed limits that depend neither on the thermistor name nor on the choice
    // of Fahrenheit.
    if (is_process_type(type))
        return {-100000, 100000};
    if (is_thermistor_type(type)) {
        const TemperatureRange range = thermistor_range(thermistor_name);
        return fahrenheit ? range.fahrenheit : range.celsius;
    }
    if (type == TYPE_VT430_V2)
        return fahrenheit ? vt430_v2.fahrenheit : vt430_v2.celsius;
    return ModelRules::alarm_range(type, thermistor_name, fahrenheit);
}

bool OlderTagRules::tells_buzzer(int type) const
{
    return type == TYPE_VT411 || type == TYPE_VT411I;
}

FirstPasscodeWords OlderTagRules::first_passcode_words(int type) const
{
    // The two VT450 types share the prompt and differ in the rest. Members that an initialiser
    // leaves out keep the defaults of FirstPasscodeWords.
    const QString logger_prompt = two_paragraphs(issue_text::enter_logger_passcode, issue_text::passcode_is_final);
    if (type == TYPE_VT450_MK1)
        return {.required = true, .prompt = logger_prompt, .refused = resource_text(issue_text::issue_failed)};
    if (type == TYPE_VT450_MK2)
        return {.gap = "\n\n", .prompt = logger_prompt, .title = "Passcode"};
    return ModelRules::first_passcode_words(type);
}

const ElectricalInput* OlderTagRules::electrical_input(int type) const
{
    // The inputs are static because the caller gets a pointer to one of them, which has to outlive
    // the call.
    static constexpr ElectricalInput current{{0, 22}, {4, 20}, 0.1, "mA", issue_text::current_range, "SENSOR_CURRENT"};
    static constexpr ElectricalInput one_volt{{0, 1.5F},          {0, 1}, 0.01, "V", issue_text::one_volt_range,
                                              "SENSOR_VOLTAGE_1V"};
    static constexpr ElectricalInput ten_volts{
        {0, 11}, {0, 10}, 0.1, "V", issue_text::ten_volt_range, "SENSOR_VOLTAGE_10V"};
    if (!is_process_type(type))
        return nullptr;
    if (type == TYPE_VT410I || type == TYPE_VT411I)
        return &current;
    // Any process type not named here or above is given the ten-volt input.
    return type == TYPE_VT410_V01 || type == TYPE_VT411_V01 ? &one_volt : &ten_volts;
}

std::vector<Choice> OlderTagRules::unit_types(int type, const QString& model) const
{
    std::vector<Choice> units = ModelRules::unit_types(type, model);
    // The value added here comes back to sensor_types as unit_type, where it selects the probe
    // sensors.
    if (type == TYPE_VT411)
        units.push_back({Get_Branded_Model_Name("VT411TR"), remote_probe_unit});
    return units;
}

std::vector<Choice> OlderTagRules::sensor_types(int type, int unit_type) const
{
    const auto sensor = [](const char* key) { return language_text("VT410_ISSUE_FORM", key); };
    // This has to come before the plain thermistor test, which a unit with the remote probe would
    // pass as well and so be offered the internal sensor.
    if (is_thermistor_type(type) && unit_type == remote_probe_unit)
        return {{sensor_text("KPX-LT ", {-40, 125}), 1}, {sensor_text("KPX-HT ", {60, 250}), 2}};
    if (is_thermistor_type(type))
        return {{sensor_text(sensor("SENSOR_INTERNAL"), {-40, 70}), 1}};
    // The pointer is null for a type that is no process type, which lets the search go on to the
    // infrared test.
    if (const ElectricalInput* input = electrical_input(type))
        return {{sensor(input->sensor), 0}};
    if (is_infrared_type(type))
        return {{sensor_text(sensor("SENSOR_INTERNAL_TEMPERATURE"), {-30, 140}), 0}};
    return ModelRules::sensor_types(type, unit_type);
}

} // namespace zento
