/*
 * Builds the per-channel graph records of a VT9000 from its channel objects, and answers questions
 * about its sampling, scaling and enabled channels. The nine records are added in channel order,
 * so channel n sits at index n - 1, and alarm bits, axes and custom scales are worked out against
 * the records already there. Alarm levels go in as electrical values and are converted in a last
 * pass. The scaling query reads both the records and the channel objects, so it gives nothing
 * until the records exist.
 */
#include "app/loggers/vt9000_logger.h"

#include "app/loggers/channel_scaling.h"
#include "platform/input_types.h"

#include <algorithm>

namespace zento {
namespace {

using namespace inputs;

constexpr float frequency_alarm_limit = 1000;
const char* const no_units = "?";

/// These inputs are never scaled, whatever their set-up says.
bool is_sensor_input(int input_type)
{
    return input_type == RTD || input_type == RTD_NARROW || input_type == Thermistor || input_type == THERMOCOUPLE ||
           input_type == GENERIC_TEMPERATURE;
}

QString unit_text(const UniversalInputClass& input)
{
    // A known icon wins over the text in Scaled_Units, which counts only for the remaining codes.
    switch (input.Custom_Icon) {
    case mA:
        return "mA";
    case Volts:
        return "V";
    case degC:
        return "°C";
    case degF:
        return "°F";
    case PERC:
        return "%";
    default:
        return input.Scaled_Units;
    }
}

// `placed` holds the channels before this one, against which a custom unit's scale is chosen.
// Scaling_Enabled matters only for voltage, current and slidewire inputs; an RTD or thermocouple
// changes scale only when its linearisation asks for raw ohms or millivolts.
int graph_scale_of(const UniversalInputClass& input, std::span<const Graph_Information> placed)
{
    const auto unless_scaled = [&](int electrical_scale) {
        return input.Scaling_Enabled ? Get_Custom_Units_Graph_Scale(placed, unit_text(input)) : electrical_scale;
    };
    switch (input.ipType) {
    case VOLTAGE_0_10V:
    case VOLTAGE_0_1V:
        return unless_scaled(scale_volts);
    case VOLTAGE_0_100mV:
        return unless_scaled(scale_millivolts);
    case CURRENT_4_20mA:
        return unless_scaled(scale_milliamps);
    case Slidewire:
        return unless_scaled(scale_slidewire);
    case RTD:
    case RTD_NARROW:
        return input.ipLin == OHMS ? scale_ohms : scale_temperature;
    case THERMOCOUPLE:
        return input.ipLin == TC_mV ? scale_millivolts : scale_temperature;
    case HUMIDITY:
        return scale_humidity;
    default:
        return scale_temperature;
    }
}

/// Appends the next channel's record and gives it its axis.
template <typename Channel>
void place(VT9000_Class& logger, const Channel& channel, int scale, int input_type, int lin, const QString& units)
{
    Graph_Information info;
    info.Descriptor = channel.ID_String;
    info.Custom_Units = units;
    info.InputType = input_type;
    info.lin = lin;
    info.GraphScale = scale;
    info.ShowOnGraph = channel.Channel_Enabled;
    info.HIDE = !channel.Channel_Enabled;
    // The axis is chosen among the earlier records, before this one joins them. A disabled channel
    // claims no axis but still gets a record, as later channels are found by position.
    if (channel.Channel_Enabled)
        info.YaxisIndex = Get_Yaxis_Index_For_Graph_Scale(logger.Graph_Info, scale);

    if constexpr (requires { channel.Alarm_Enabled; }) {
        info.AlarmsEnabled = channel.Alarm_Enabled;
        info.AlarmHi = channel.Alarm_Hi;
        info.AlarmLo = channel.Alarm_Lo;
        // Before the push, the size equals this channel's bit number: channel 5 finds four records
        // and tests bit 4.
        info.AlarmOccured = channel.Alarm_Enabled && (logger.Log_Params.Alarm_Flags >> logger.Graph_Info.size() & 1);
    } else {
        // The frequency input has no alarm members, so it gets fixed levels and its alarm stays
        // off.
        info.AlarmHi = frequency_alarm_limit;
        info.AlarmLo = -frequency_alarm_limit;
    }
    logger.Graph_Info.push_back(std::move(info));
}

} // namespace

LogSummary VT9000_Class::log_summary() const
{
    // The product is the time between stored samples: reads every 60 s with a multiplier of 5 give
    // 300 s, returned as a fraction of a day. Converting first keeps the product out of 32-bit
    // arithmetic.
    const double seconds = static_cast<double>(Log_Params.Sample_Rate) * Log_Params.StoreMultiplier;
    return {Log_Params.Issued_Time_Stamp, Log_Params.Start_Time_Stamp, Log_Params.Last_reading_Time_Stamp,
            seconds / seconds_per_day, Log_Params.Readings};
}

bool VT9000_Class::samples_as(const Logger& stored) const
{
    const auto* other = stored.as<VT9000_Class>();
    // Another kind of logger is no mismatch. Both factors must agree, so 60 s times 5 differs from
    // 300 s times 1 although the interval is equal.
    return !other || (Log_Params.Sample_Rate == other->Log_Params.Sample_Rate &&
                      Log_Params.StoreMultiplier == other->Log_Params.StoreMultiplier);
}

void VT9000_Class::limit_readings(std::int32_t held)
{
    Log_Params.Readings = std::min(Log_Params.Readings, held);
}

std::optional<EngineeringScale> VT9000_Class::engineering_scale(int channel) const
{
    // Channels 1 to 4 have no engineering scale. The upper bound also covers records that have not
    // been built yet.
    if (channel < first_universal_channel || channel > std::ssize(Graph_Info))
        return std::nullopt;

    const Graph_Information& info = Graph_Info[static_cast<std::size_t>(channel - 1)];
    if (channel == frequency_channel) {
        if (!Frequency.Scaling_Enabled)
            return std::nullopt;
        return EngineeringScale{FREQUENCY, info.lin, Frequency.Eng_Lo, Frequency.Eng_Hi};
    }

    const UniversalInputClass& input = Universal_Input.at(static_cast<std::size_t>(channel - first_universal_channel));
    if (!input.Scaling_Enabled || is_sensor_input(info.InputType))
        return std::nullopt;
    return EngineeringScale{info.InputType, info.lin, input.Eng_Lo, input.Eng_Hi};
}

bool VT9000_Class::records_channel(int channel) const
{
    // Channel numbers start at 1; a 0 would make `at` throw. Every number from 9 up is answered by
    // the frequency input.
    if (channel < first_universal_channel)
        return Temp_Hum_Input.at(static_cast<std::size_t>(channel - 1)).Channel_Enabled;
    if (channel < frequency_channel)
        return Universal_Input.at(static_cast<std::size_t>(channel - first_universal_channel)).Channel_Enabled;
    return Frequency.Channel_Enabled;
}

void build_graph_info(VT9000_Class& logger)
{
    // Must come first, since `place` and the loop below take the channel's position from the
    // record count.
    logger.Graph_Info.clear();
    for (const Generic_TempRHClass& sensor : logger.Temp_Hum_Input) {
        // Even positions are temperatures and odd ones humidities, so channels 1 and 3 measure
        // temperature, 2 and 4 humidity.
        const bool temperature = logger.Graph_Info.size() % 2 == 0;
        if (temperature)
            place(logger, sensor, scale_temperature, Thermistor, THERM_IN_K010K_C214, no_units);
        else
            place(logger, sensor, scale_humidity, HUMIDITY, LINEAR, no_units);
    }
    for (const UniversalInputClass& input : logger.Universal_Input)
        place(logger, input, graph_scale_of(input, logger.Graph_Info), input.ipType, input.ipLin, unit_text(input));

    const VT9000_Frequency_Class& frequency = logger.Frequency;
    if (frequency.Scaling_Enabled) {
        const int scale = Get_Custom_Units_Graph_Scale(logger.Graph_Info, frequency.Scaled_Units);
        place(logger, frequency, scale, FREQUENCY, LINEAR, frequency.Scaled_Units);
    } else {
        place(logger, frequency, scale_counts, FREQUENCY, LINEAR, no_units);
    }
    scale_graph_alarm_levels(logger);
}

void scale_graph_alarm_levels(VT9000_Class& logger)
{
    for (int channel = first_universal_channel; channel < frequency_channel; ++channel) {
        std::optional<EngineeringScale> scale = engineering_scale(logger, channel);
        if (!scale)
            continue;
        // The user entered the levels on a straight line, whatever the channel's law.
        scale->lin = LINEAR;
        const UniversalInputClass& input = logger.Universal_Input[channel - first_universal_channel];
        Graph_Information& info = logger.Graph_Info[channel - 1];
        info.AlarmHi = Scale_Electrical_To_Engineering(*scale, input.Alarm_Hi);
        info.AlarmLo = Scale_Electrical_To_Engineering(*scale, input.Alarm_Lo);
        // On a falling scale, such as eng_lo 100 and eng_hi 0, the higher electrical level becomes
        // the lower engineering value, so the two change places.
        if (scale->eng_lo > scale->eng_hi)
            std::swap(info.AlarmHi, info.AlarmLo);
    }
}

} // namespace zento
