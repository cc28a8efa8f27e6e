/*
 * Answers what each 1-Wire model allows in a mission, such as alarm limits, sample rates, start
 * times and sensors. The VT61T has rates in minutes only and its own limit on the start delay; the
 * later models share one path and differ by tables and type checks. For their start times the
 * answer comes from ModelRules.
 */
#include "app/onewire/onewire_rules.h"

#include "app/core/logger_types.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "platform/clock.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zento {
namespace {

constexpr std::array<int, 2> manifest_widths{32, 32};

// clang-format off
constexpr Family models[] = {
    // type       manifest         log size  LED        custom delay  owner  bleeper
    {TYPE_VT61T,  manifest_widths, 2048,     Led::None, false, true,  true,  false},
    {TYPE_VT62T,  manifest_widths, 8192,     Led::None, false, true,  true,  false},
    {TYPE_VT63T,  manifest_widths, 8192,     Led::None, false, true,  true,  false},
    {TYPE_VT64TH, manifest_widths, 8192,     Led::None, false, true,  true,  false},
    {TYPE_VT65T,  manifest_widths, 8192,     Led::None, false, true,  true,  false},
    {TYPE_VT66T,  manifest_widths, 8192,     Led::None, false, true,  true,  false},
};
// clang-format on

TemperatureRange temperature_range(int type)
{
    // Each pair gives the same limits in Celsius and Fahrenheit, so both change together: 125 C is
    // 125 * 1.8 + 32 = 257 F. The default serves the VT61T, the VT62T and unknown types.
    switch (type) {
    case TYPE_VT63T:
        return {{0, 125}, {32, 257}};
    case TYPE_VT64TH:
        return {{-20, 85}, {-4, 185}};
    case TYPE_VT65T:
    case TYPE_VT66T:
        return {{15, 140}, {59, 284}};
    default:
        return {{-40, 85}, {-40, 185}};
    }
}

} // namespace

bool is_later_onewire_type(int type)
{
    // False for types that are not 1-Wire as well, so sample_rates gives those the VT61T's list.
    return is_onewire_type(type) && type != TYPE_VT61T;
}

bool OneWireRules::owns(int logger_type) const
{
    return is_onewire_type(logger_type);
}

const Family& OneWireRules::model(int logger_type) const
{
    const auto* found = std::ranges::find(models, logger_type, &Family::type);
    // A type without a row gets the first one, the VT61T's, so the reference is valid in every
    // case.
    return found == std::end(models) ? models[0] : *found;
}

std::vector<Choice> OneWireRules::sample_rates(int type, const RateConditions& conditions) const
{
    std::vector<Choice> rates;
    if (!is_later_onewire_type(type)) {
        add_rates(rates, rate_minutes, 1, most_in_a_byte);
        return rates;
    }
    if (offers_extended_rates(type, conditions)) {
        // Adds 1 and 2 s, but for the VT62T and VT64TH only 2 s.
        if (!conditions.limit_fast_rates)
            add_rates(rates, rate_seconds, type == TYPE_VT62T || type == TYPE_VT64TH ? 2 : 1, 2);
        // Steps of 5 s up to 55: limited rates start at 30, the others at 5. 60 s is left to the
        // minutes below, so it does not appear twice.
        add_rates(rates, rate_seconds, conditions.limit_fast_rates ? 30 : 5, 55, 5);
    }
    add_rates(rates, rate_minutes, 1, 59);
    add_rates(rates, rate_hours, 1, 24);
    return rates;
}

bool OneWireRules::offers_extended_rates(int type, const RateConditions& conditions) const
{
    return is_later_onewire_type(type) && !conditions.wrap_when_full;
}

DayNumber OneWireRules::latest_start_day(int type) const
{
    if (type != TYPE_VT61T)
        return ModelRules::latest_start_day(type);
    return day_number(date_of(the_clock().now()).addDays(45));
}

bool OneWireRules::can_wait_until(int type, DayNumber start) const
{
    // Its 16-bit count of minutes runs out after 45 and a half days, which can be before the last day is over.
    constexpr double vt61t_most_minutes = 0xFFFF;
    // 65535 minutes are about 45.51 days. At 08:00, a start at 23:00 on day 45 is 45 * 1440 + 900
    // = 65700 minutes away and is refused, though latest_start_day allows that day.
    if (type == TYPE_VT61T && (start - the_clock().now()) * minutes_per_day > vt61t_most_minutes)
        return false;
    return ModelRules::can_wait_until(type, start);
}

QString OneWireRules::longest_delay_text(int type) const
{
    return type == TYPE_VT61T ? resource_text(issue_text::at_most_45_days) : ModelRules::longest_delay_text(type);
}

Range OneWireRules::alarm_range(int type, const QString& /*thermistor_name*/, bool fahrenheit) const
{
    const TemperatureRange range = temperature_range(type);
    return fahrenheit ? range.fahrenheit : range.celsius;
}

bool OneWireRules::measures_humidity(int type) const
{
    return type == TYPE_VT64TH;
}

QString OneWireRules::resolution_text(bool high_resolution) const
{
    return high_resolution ? "12 Bit" : "8 Bit";
}

std::vector<Choice> OneWireRules::sensor_types(int type, int /*unit_type*/) const
{
    const auto sensor = [](const char* key) { return language_text("VT410_ISSUE_FORM", key); };
    // There is one choice in either case, with value 0; only the text differs.
    if (type == TYPE_VT64TH)
        return {{sensor_text(sensor("SENSOR_INTERNAL_TEMP_RH"), temperature_range(type).celsius) + "(0~100%RH)", 0}};
    return {{sensor_text(sensor("SENSOR_INTERNAL_TEMPERATURE"), temperature_range(type).celsius), 0}};
}

} // namespace zento
