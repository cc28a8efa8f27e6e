/*
 * Polls a logger for its live values and turns them into rows of text with a trend and an alarm
 * mark. Each poll first reads the state record as a test of presence, then the values and the
 * alarms. The channel set-up and log parameters are read on the way until that has once succeeded,
 * and are then kept. The kept set-up decides how a channel's reading is judged and worded, and the
 * last value kept for each channel gives its trend. The rows are rebuilt after a failed poll too.
 */
#include "app/vt9000/live_monitor.h"

#include "app/core/conversions.h"
#include "app/core/texts.h"
#include "app/loggers/input_type_text.h"
#include "controls/vt9000/ctl_vt9000.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace zento {
namespace {

using namespace vt9000;

constexpr std::chrono::seconds shortest_interval{2};
constexpr std::chrono::seconds longest_interval{30};

// A missing or broken sensor reads beyond these.
constexpr float highest_internal_temperature = 86.0f;
constexpr float highest_external_temperature = 123.5f;
constexpr float lowest_humidity = -9.5f;

QString text(const char* key)
{
    return language_text("REALTIME", key);
}

/// Rounded to `most` decimals, without the trailing zeros beyond `fewest`.
QString number_text(double value, int most, int fewest = 0)
{
    const double rounded = round_half_even(value, most);
    int decimals = fewest;
    // Adds decimals until rounding to that many loses nothing, stopping at `most`. With `most` 2
    // and `fewest` 0, 12.5 rounds to 12 at no decimals, so one is added and the text is 12.5. With
    // `fewest` 1, 20 is written as 20.0.
    while (decimals < most && round_half_even(rounded, decimals) != rounded)
        ++decimals;
    return fixed_text(rounded, decimals);
}

QString temperature_text(float celsius)
{
    return number_text(to_display_temperature(celsius), 2, 1) + Get_Temperature_Unit_Text();
}

QString scaled_text(float value, elect_icon_types icon, const QString& units)
{
    switch (icon) {
    case degC:
        return number_text(value, 2) + "°C";
    case degF:
        return number_text(value, 2) + "°F";
    case mA:
        return number_text(value, 3) + "mA";
    case PERC:
        return number_text(value, 2) + '%';
    case Volts:
        return number_text(value, 3) + 'V';
    case Default:
        break;
    }
    // An icon that names no unit leaves it to the set-up's text. Blank or "?" means there is none,
    // and the bare number then gets one more decimal.
    return units.isEmpty() || units == "?" ? number_text(value, 5) : number_text(value, 4) + ' ' + units;
}

QString electrical_text(float value, All_Input_Types type)
{
    switch (type) {
    case CURRENT_4_20mA:
        return number_text(value, 3) + "mA";
    case Slidewire:
        return number_text(value, 2) + '%';
    case VOLTAGE_0_100mV:
        return number_text(value, 6) + "mV";
    case VOLTAGE_0_1V:
        return number_text(value, 4) + 'V';
    case VOLTAGE_0_10V:
        return number_text(value, 3) + 'V';
    default:
        return number_text(value, 6);
    }
}

QString universal_text(float value, const CHANNEL_SETUP& setup, const UniversalFields& input)
{
    const All_Input_Types type = setup.*input.type;
    const All_Input_Linearisation linearisation = setup.*input.linearisation;
    // Sensor types are settled before scaling is looked at, so a scale that is switched on has no
    // effect on their text. They show the raw ohms or millivolts only when the linearisation asks
    // for them.
    if (type == RTD || type == RTD_NARROW)
        return linearisation == OHMS ? fixed_text(value, 2) + text("OHMS") : temperature_text(value);
    if (type == THERMOCOUPLE)
        return linearisation == TC_mV ? fixed_text(value, 3) + " mV" : temperature_text(value);
    if (type == Thermistor)
        return temperature_text(value);
    if (setup.*input.scaling_enabled && type != Slidewire)
        return scaled_text(value, setup.*input.scaled_icon, setup.*input.scaled_units);
    return electrical_text(value, type);
}

struct LiveValue {
    QString text;
    float compared; ///< coarse enough for a sensor's noise not to show as a trend
};

/// Nothing for a reading that is out of range.
std::optional<LiveValue> live_value(int channel, const CHANNEL_SETUP& setup, const RUNTIME_PARAMETERS_TYPE& live)
{
    // Must come first, because the frequency has no place in the tables indexed by `channel - 1`
    // below.
    if (channel == frequency_channel)
        return LiveValue{QString::number(live.FREQUENCY) + " Hz", static_cast<float>(live.FREQUENCY)};

    const ChannelFields& fields = channel_fields[channel - 1];
    const float value = live.*live_values[channel - 1];
    // NaN compares false with everything and would slip through the range tests further down.
    if (!std::isfinite(value))
        return std::nullopt;
    if (fields.universal) {
        // An erased scale reads as 0 to 0, which turns any signal into nonsense.
        const UniversalFields& input = *fields.universal;
        if (setup.*input.scaling_enabled && setup.*input.type != Slidewire &&
            setup.*input.eng_hi == setup.*input.eng_lo)
            return std::nullopt;
        return LiveValue{universal_text(value, setup, input), value};
    }
    if (fields.input_type(setup) == HUMIDITY) {
        if (value < lowest_humidity)
            return std::nullopt;
        // Compared as rounded: 50.02 and 49.98 both become 50.0 and show no trend.
        return LiveValue{fixed_text(value, 1) + text("HUMIDITY_UNITS"), static_cast<float>(round_half_even(value, 1))};
    }
    // The internal sensor on CH1 has a lower ceiling than the others: 100 degrees is out of range
    // there but accepted on an external one.
    if (value > (channel == 1 ? highest_internal_temperature : highest_external_temperature))
        return std::nullopt;
    return LiveValue{temperature_text(value), static_cast<float>(round_half_even(value, 2))};
}

QString type_text(int channel, const CHANNEL_SETUP& setup)
{
    if (channel == frequency_channel)
        return Get_Input_Type_Text(FREQUENCY, LINEAR);
    const ChannelFields& fields = channel_fields[channel - 1];
    const bool temperature_sensor = !fields.universal && fields.input_type(setup) != HUMIDITY;
    return Get_Input_Type_Text(temperature_sensor ? GENERIC_TEMPERATURE : fields.input_type(setup),
                               fields.linearisation(setup));
}

} // namespace

DeviceStatus LiveMonitor::Poll_RealTime_Values(ctlVT9000& control)
{
    RUNTIME_PARAMETERS_TYPE live;
    ALARM_STATUS alarms;
    DeviceStatus status = read(control, live, alarms);

    rows_.clear();
    for (int channel = 1; channel <= frequency_channel; ++channel) {
        // Without values an enabled channel shows the error text. This also holds when only the
        // alarm read failed, although the values had arrived by then.
        rows_.push_back(make_row(channel, status ? &live : nullptr));
        rows_.back().alarm = channel != frequency_channel && alarms.status[channel - 1] == aSET;
    }
    return status;
}

DeviceStatus LiveMonitor::read(ctlVT9000& control, RUNTIME_PARAMETERS_TYPE& live, ALARM_STATUS& alarms)
{
    // Its contents are not used; only the status matters.
    THIS_LOG presence_test;
    if (DeviceStatus status = control.Command_READ_THIS_LOG_INFO(Logger_Serial, presence_test); !status)
        return status;
    // The flag is cleared only after both reads succeed, so if the second fails, both are repeated
    // at the next poll. `title` also goes by it to tell whether the sample rate is known.
    if (First_Poll) {
        if (DeviceStatus status = control.Command_READ_CHANNEL_SETUP(Logger_Serial, Logger_Channel_Setup); !status)
            return status;
        // Read into a local first, so that a failed read leaves the kept parameters as they were.
        LOG_PARAMETERS_MK2 parameters;
        if (DeviceStatus status = control.Command_READ_LOG_PARAMETERS(Logger_Serial, parameters); !status)
            return status;
        Logger_Log_Parameters = parameters;
        First_Poll = false;
    }
    if (DeviceStatus status = control.Command_READ_RUNTIME_PARAMETERS(Logger_Serial, live); !status)
        return status;
    return control.Command_READ_ALARM_STATUS(Logger_Serial, alarms);
}

LiveRow LiveMonitor::make_row(int channel, const RUNTIME_PARAMETERS_TYPE* live)
{
    const CHANNEL_SETUP& setup = Logger_Channel_Setup;
    const ChannelFields* fields = channel == frequency_channel ? nullptr : &channel_fields[channel - 1];
    LiveRow row{.label = text("CH") + QString::number(channel),
                .name = (fields ? setup.*fields->name : setup.FREQUENCY_STRING).trimmed(),
                .value = text("NA")};
    // A channel that is switched off keeps the "NA" text, an empty type and no trend, and its last
    // value is not touched.
    if (!(fields ? setup.*fields->enabled : setup.FREQUENCY_ENABLED))
        return row;

    const std::optional<LiveValue> value = live ? live_value(channel, setup, *live) : std::nullopt;
    row.type = type_text(channel, setup);
    row.value = value ? value->text : text("ERROR");
    // A reading out of range is not noted, so the next good one is compared with the last good one
    // before it.
    row.trend = value ? note_value(channel, value->compared) : Trend::OutOfRange;
    return row;
}

Trend LiveMonitor::note_value(int channel, float value)
{
    // The remainder moves the frequency, CH9, to index 0 and leaves CH1 to CH8 at their own
    // numbers. The exchange stores the new value while handing back the old.
    const float last = std::exchange(Last_Values[channel % frequency_channel], value);
    if (value == last)
        return Trend::Unchanged;
    return value > last ? Trend::Rose : Trend::Fell;
}

QString LiveMonitor::title() const
{
    QString serial = text("SERIAL_NO") + "  " + Logger_Serial;
    if (First_Poll)
        return serial;
    // Seconds counted from midnight, so that 90 is shown as 00:01:30.
    const QTime rate = QTime(0, 0).addSecs(Logger_Log_Parameters.sample_rate);
    return serial + "    " + text("SAMPLE_RATE") + ' ' + rate.toString("HH:mm:ss");
}

std::chrono::seconds LiveMonitor::interval() const
{
    // A sample rate of 1 second is polled every 2, one of 10 every 10, and one of 600 every 30.
    return std::clamp(std::chrono::seconds(Logger_Log_Parameters.sample_rate), shortest_interval, longest_interval);
}

} // namespace zento
