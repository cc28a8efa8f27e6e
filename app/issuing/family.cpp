/*
 * Answers what a logger type allows by looking up the installed rules that own the type and
 * passing the question on to them. Rules have to be installed before the first lookup, one set of
 * them as the fallback for unknown types. The ModelRules methods here are defaults, and the free
 * functions at the end are the way in for callers that know just the type number.
 */
#include "app/issuing/family.h"

#include "app/core/conversions.h"
#include "app/core/logger_types.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/model_rules.h"
#include "platform/clock.h"
#include "platform/numbers.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace zento {
namespace {

struct Installed {
    std::vector<const ModelRules*> rules;
    const ModelRules* for_unknown_types = nullptr;
};

Installed& installed()
{
    // Created on first use, so rules can be installed at any point of start-up, whatever the order
    // in which files are initialised.
    static Installed rules;
    return rules;
}

} // namespace

void install_model_rules(const ModelRules& rules, bool for_unknown_types)
{
    Installed& all = installed();
    // Addresses are stored, not copies, so the rules must live as long as lookups are made.
    // Installing the same object twice adds it once.
    if (std::ranges::find(all.rules, &rules) == all.rules.end())
        all.rules.push_back(&rules);
    // The last rules installed with this flag become the fallback.
    if (for_unknown_types)
        all.for_unknown_types = &rules;
}

const ModelRules& model_rules(int logger_type)
{
    const Installed& all = installed();
    // The first match in order of installation wins, so two sets of rules should not own the same
    // type.
    const auto found = std::ranges::find_if(all.rules, [&](const ModelRules* r) { return r->owns(logger_type); });
    if (found != all.rules.end())
        return **found;
    // Without a fallback there is nothing to return a reference to, and qFatal() ends the program.
    if (!all.for_unknown_types)
        qFatal("No logger family's rules were installed at start-up");
    return *all.for_unknown_types;
}

DayNumber ModelRules::latest_start_day(int /*logger_type*/) const
{
    // Calendar months, not a number of days: from 29 February, the result is 28 February of the
    // next year.
    return day_number(date_of(the_clock().now()).addMonths(12));
}

bool ModelRules::can_wait_until(int logger_type, DayNumber start) const
{
    // Dropping the time of day admits the whole of the last day. If that is day 46000, a start at
    // 46000.75 passes and one at 46001 does not.
    return std::floor(start) <= latest_start_day(logger_type);
}

QString ModelRules::longest_delay_text(int /*logger_type*/) const
{
    return resource_text(issue_text::at_most_a_year);
}

Range ModelRules::alarm_range(int /*logger_type*/, const QString& /*thermistor_name*/, bool fahrenheit) const
{
    constexpr TemperatureRange own_sensor{{-40, 70}, {-40, 185}};
    return fahrenheit ? own_sensor.fahrenheit : own_sensor.celsius;
}

QString ModelRules::resolution_text(bool high_resolution) const
{
    return language_text("ISSUE_BUTTON", high_resolution ? "HIGH_RESOLUTION" : "STANDARD_RESOLUTION");
}

FirstPasscodeWords ModelRules::first_passcode_words(int /*logger_type*/) const
{
    return {.prompt = resource_text(issue_text::enter_tag_passcode) +
                      "\n\n(note: once set this pass-code cannot be changed!)"};
}

std::vector<Choice> ModelRules::unit_types(int logger_type, const QString& model) const
{
    return {{Get_Branded_Model_Name(model), logger_type}};
}

std::vector<Choice> ModelRules::sensor_types(int /*logger_type*/, int /*unit_type*/) const
{
    return {{sensor_text(language_text("VT410_ISSUE_FORM", "SENSOR_INTERNAL_TEMPERATURE"), {-30, 60}), 0}};
}

QString sensor_text(const QString& name, Range celsius)
{
    // Limits come in Celsius and are converted to the unit on show before rounding to one decimal:
    // -30 and 60 become -22 and 140 in Fahrenheit.
    const auto shown = [](float limit) { return double_text(round_half_even(to_display_temperature(limit), 1)); };
    return name + "(" + shown(celsius.low) + " ~ " + shown(celsius.high) + Get_Temperature_Unit_Text() + ")";
}

const Family& family_of(int type)
{
    return model_rules(type).model(type);
}

DayNumber latest_start_day(int type)
{
    return model_rules(type).latest_start_day(type);
}

bool can_wait_until(int type, DayNumber start)
{
    return model_rules(type).can_wait_until(type, start);
}

Range alarm_range(int type, const QString& thermistor_name, bool fahrenheit)
{
    return model_rules(type).alarm_range(type, thermistor_name, fahrenheit);
}

bool has_electrical_input(int type)
{
    return model_rules(type).electrical_input(type) != nullptr;
}

const ElectricalInput& electrical_input(int type)
{
    const ElectricalInput* input = model_rules(type).electrical_input(type);
    // Callers check has_electrical_input() first; for other types the pointer is null.
    Q_ASSERT(input);
    return *input;
}

bool has_remote_probe(const QString& thermistor_name)
{
    // Every high-temperature probe also counts as remote. Names are compared without regard to
    // case.
    return is_high_temperature_probe(thermistor_name) || thermistor_name.toUpper() == "ATC_103AP-2";
}

bool is_high_temperature_probe(const QString& thermistor_name)
{
    return thermistor_name.toUpper() == "ET086";
}

std::vector<Choice> unit_types(int type, const QString& model)
{
    return model_rules(type).unit_types(type, model);
}

std::vector<Choice> sensor_types(int type, int unit_type)
{
    return model_rules(type).sensor_types(type, unit_type);
}

} // namespace zento
