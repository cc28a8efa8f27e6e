#include "app/issuing/family.h"

#include "app/core/conversions.h"
#include "app/core/logger_types.h"
#include "app/core/texts.h"
#include "platform/clock.h"
#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zento {
namespace {

constexpr std::array<int, 2> onewire_manifest_widths{32, 32};
constexpr std::span<const int> four_lines = long_manifest_widths;

// clang-format off
constexpr Family families[] = {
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
    {TYPE_VT61T,     onewire_manifest_widths, 2048,           Led::None,       false, true,  true,  false},
    {TYPE_VT62T,     onewire_manifest_widths, 8192,           Led::None,       false, true,  true,  false},
    {TYPE_VT63T,     onewire_manifest_widths, 8192,           Led::None,       false, true,  true,  false},
    {TYPE_VT64TH,    onewire_manifest_widths, 8192,           Led::None,       false, true,  true,  false},
    {TYPE_VT65T,     onewire_manifest_widths, 8192,           Led::None,       false, true,  true,  false},
    {TYPE_VT66T,     onewire_manifest_widths, 8192,           Led::None,       false, true,  true,  false},
};
// clang-format on

struct TemperatureRange {
    Range celsius;
    Range fahrenheit;
};

TemperatureRange thermistor_range(const QString& name)
{
    if (name == "IN-K010KC214")
        return {{-40, 125}, {-40, 257}};
    if (name == "ET086")
        return {{20, 255}, {68, 491}};
    if (name == "ATC_103AP-2")
        return {{-40, 105}, {-40, 221}};
    return {};
}

TemperatureRange temperature_range(int type)
{
    switch (type) {
    case TYPE_VT430_V2:
        return {{-30, 140}, {-22, 284}};
    case TYPE_VT61T:
    case TYPE_VT62T:
        return {{-40, 85}, {-40, 185}};
    case TYPE_VT63T:
        return {{0, 125}, {32, 257}};
    case TYPE_VT64TH:
        return {{-20, 85}, {-4, 185}};
    case TYPE_VT65T:
    case TYPE_VT66T:
        return {{15, 140}, {59, 284}};
    default:
        return {{-40, 70}, {-40, 185}};
    }
}

QString sensor_text(const QString& name, Range celsius)
{
    const auto shown = [](float limit) { return double_text(round_half_even(to_display_temperature(limit), 1)); };
    return name + "(" + shown(celsius.low) + " ~ " + shown(celsius.high) + Get_Temperature_Unit_Text() + ")";
}

} // namespace

const Family& family_of(int type)
{
    const auto* found = std::ranges::find(families, type, &Family::type);
    return found == std::end(families) ? families[0] : *found;
}

bool is_older_vt451(int type)
{
    return type == TYPE_VT451_V1 || type == TYPE_VT451_V2;
}

bool is_thermistor_type(int type)
{
    return type == TYPE_VT410 || type == TYPE_VT411;
}

bool is_later_onewire_type(int type)
{
    return is_onewire_type(type) && type != TYPE_VT61T;
}

DayNumber latest_start_day(int type)
{
    const QDate today = date_of(the_clock().now());
    return day_number(type == TYPE_VT61T ? today.addDays(45) : today.addMonths(12));
}

bool can_wait_until(int type, DayNumber start)
{
    // Its 16-bit count of minutes runs out after 45 and a half days, which can be before the last day is over.
    constexpr double vt61t_most_minutes = 0xFFFF;
    if (type == TYPE_VT61T && (start - the_clock().now()) * minutes_per_day > vt61t_most_minutes)
        return false;
    return std::floor(start) <= latest_start_day(type);
}

Range alarm_range(int type, const QString& thermistor_name, bool fahrenheit)
{
    if (is_process_type(type))
        return {-100000, 100000};
    const TemperatureRange range =
        is_thermistor_type(type) ? thermistor_range(thermistor_name) : temperature_range(type);
    return fahrenheit ? range.fahrenheit : range.celsius;
}

const ElectricalInput& electrical_input(int type)
{
    static constexpr ElectricalInput current{{0, 22}, {4, 20}, 0.1, "mA", 1527, "SENSOR_CURRENT"};
    static constexpr ElectricalInput one_volt{{0, 1.5F}, {0, 1}, 0.01, "V", 1637, "SENSOR_VOLTAGE_1V"};
    static constexpr ElectricalInput ten_volts{{0, 11}, {0, 10}, 0.1, "V", 1638, "SENSOR_VOLTAGE_10V"};
    if (type == TYPE_VT410I || type == TYPE_VT411I)
        return current;
    return type == TYPE_VT410_V01 || type == TYPE_VT411_V01 ? one_volt : ten_volts;
}

bool has_remote_probe(const QString& thermistor_name)
{
    return is_high_temperature_probe(thermistor_name) || thermistor_name.toUpper() == "ATC_103AP-2";
}

bool is_high_temperature_probe(const QString& thermistor_name)
{
    return thermistor_name.toUpper() == "ET086";
}

std::vector<Choice> unit_types(int type, const QString& model)
{
    std::vector<Choice> units{{Get_Branded_Model_Name(model), type}};
    if (type == TYPE_VT411)
        units.push_back({Get_Branded_Model_Name("VT411TR"), remote_probe_unit});
    return units;
}

std::vector<Choice> sensor_types(int type, int unit_type)
{
    const auto sensor = [](const char* key) { return language_text("VT410_ISSUE_FORM", key); };
    const QString internal = sensor("SENSOR_INTERNAL_TEMPERATURE");
    if (is_thermistor_type(type) && unit_type == remote_probe_unit)
        return {{sensor_text("KPX-LT ", {-40, 125}), 1}, {sensor_text("KPX-HT ", {60, 250}), 2}};
    if (is_thermistor_type(type))
        return {{sensor_text(sensor("SENSOR_INTERNAL"), {-40, 70}), 1}};
    if (is_process_type(type))
        return {{sensor(electrical_input(type).sensor), 0}};
    if (type == TYPE_VT64TH)
        return {{sensor_text(sensor("SENSOR_INTERNAL_TEMP_RH"), temperature_range(type).celsius) + "(0~100%RH)", 0}};
    if (is_onewire_type(type))
        return {{sensor_text(internal, temperature_range(type).celsius), 0}};
    if (is_infrared_type(type))
        return {{sensor_text(internal, {-30, 140}), 0}};
    return {{sensor_text(internal, {-30, 60}), 0}};
}

} // namespace zento
