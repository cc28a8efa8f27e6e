/*
 * Turns what a Mk3 tag has told into the logger object and readings that graphs and windows work
 * with. build_mk3_logger drives it: the tag's own fields are copied first, then the log parameters
 * and the temperature channel are derived from the snapshot. The channel's limits and the
 * converted readings then make up the graph trace. The snapshot is only read, and the mode decides
 * whether the log figures come from a download or are worked out from the tag's counters.
 */
#include "app/mk3/mk3_logger.h"

#include "app/loggers/horizontal_lines.h"
#include "app/mk3/mk3_snapshot.h"
#include "controls/mk3_tag/mk3_tag.h"

#include <algorithm>
#include <cmath>

namespace zento {
namespace {

// These stand in for a set-point that is not a finite number, so that the graph has limits it can
// compare with.
constexpr float unset_high = 60;
constexpr float unset_low = -30;
constexpr int built_in_sensor = 100;

/// A set-point comes back as the tag holds it, so that the graph flags what the tag itself flags. Only a tag that
/// was never set holds no number.
float set_point_or(float value, float fallback)
{
    // Every comparison with NaN is false, so a NaN limit passed on would keep the trace from ever
    // reporting an alarm on that side.
    return std::isfinite(value) ? value : fallback;
}

// Starts from the downloaded log and replaces its figures when a logging tag is read for an issue,
// since that read leaves the download empty. The count of readings is then capped at the memory
// size: 5000 taken with room for 4000 counts as 4000.
iButton_Log_Params_Class log_parameters(const Mk3Snapshot& tag, Mk3ReadMode mode)
{
    const Mk3Download& log = tag.download;
    iButton_Log_Params_Class parameters;
    parameters.Memory_Size_In_Readings = tag.factory.Device_Type == mk3::VT450
                                             ? mk3::vt450_log_size
                                             : std::min(tag.config.log_size, mk3::largest_log_size);
    // The unit depends on the mode: days between readings after a download, the tag's own period
    // in seconds for an issue. The branch below relies on the seconds.
    parameters.Sample_Rate = mode == Mk3ReadMode::Download ? log.interval_days : tag.config.sample_period;
    parameters.ParameterCount = 1;
    parameters.Start_Time_Stamp = log.first_reading;
    parameters.Issued_Time_Stamp = log.issued;
    parameters.Readings = std::int32_t(log.readings.size());
    // There is one interval fewer than there are readings: 10 readings half a day apart end 4.5
    // days after the first. Without a download the count, the interval and the first reading are
    // all 0, and so is the result.
    parameters.Last_Reading = log.first_reading + (parameters.Readings - 1) * log.interval_days;
    if (mode == Mk3ReadMode::Issue && tag.system.system_state == mk3::LSS_LOGGING) {
        // What a download would bring, so that the issue can tell which readings no tag file holds.
        parameters.Readings = std::min(int{tag.runtime.number_of_readings_taken}, parameters.Memory_Size_In_Readings);
        parameters.Issued_Time_Stamp = tag.start.start_time;
        parameters.Start_Time_Stamp = mk3::first_reading_time(tag.runtime, tag.config);
        // Five readings at a period of 60 seconds end 4 * 60 = 240 seconds after the first. The
        // product is taken as a double, so a long log with a long period cannot overflow an int.
        parameters.Last_Reading =
            add_seconds(parameters.Start_Time_Stamp, double(parameters.Readings - 1) * tag.config.sample_period);
    }
    parameters.LoggerFull = tag.runtime.logger_full;
    return parameters;
}

Generic_TempRHClass temperature_channel(const Mk3Snapshot& tag)
{
    Generic_TempRHClass channel;
    channel.Channel_Enabled = true;
    channel.Resolution = 1;
    channel.Alarm_Time = tag.config.high_alarm_period;
    channel.Alarm_Time2 = tag.config.low_alarm_period;
    // One delay other than 0 enables the alarms of the whole channel. With delays of 0 and 5,
    // graph_information compares the readings with both limits.
    channel.Alarm_Enabled = channel.Alarm_Time != 0 || channel.Alarm_Time2 != 0;
    channel.Alarm_Hi = set_point_or(tag.config.high_alarm_setpoint, unset_high);
    channel.Alarm_Lo = set_point_or(tag.config.low_alarm_setpoint, unset_low);
    channel.Trigger_Start_Enabled = tag.start.level_start;
    channel.Trigger_Hi = tag.start.high_level_setpoint;
    channel.Trigger_Lo = tag.start.low_level_setpoint;
    return channel;
}

// Works on converted values, in the unit of the channel's limits, not on the scaled integers of
// the download.
Graph_Information graph_information(const Generic_TempRHClass& channel, const std::vector<float>& values)
{
    Graph_Information trace;
    trace.Descriptor = "CH1";
    trace.Custom_Units = "?";
    trace.InputType = built_in_sensor;
    trace.GraphScale = scale_temperature;
    trace.YaxisIndex = Get_Yaxis_Index_For_Graph_Scale({}, scale_temperature);
    trace.ShowOnGraph = true;
    trace.AlarmsEnabled = channel.Alarm_Enabled;
    trace.AlarmHi = channel.Alarm_Hi;
    trace.AlarmLo = channel.Alarm_Lo;
    // A reading equal to a limit is still inside: with limits of 2 and 8, a reading of 8 raises no
    // alarm and 8.5 does.
    const auto outside = [&](float value) { return value < trace.AlarmLo || value > trace.AlarmHi; };
    // One reading outside is enough here, whatever the alarm delay. Without values the result is
    // false, so a tag read for an issue shows no alarm.
    trace.AlarmOccured = trace.AlarmsEnabled && std::ranges::any_of(values, outside);
    return trace;
}

// Fills the values and their dates in step, so that the same index in both belongs to one reading.
// The moment advances by the interval in days: at 0.25, four readings cover a day.
DEVICE_READINGS converted_readings(const Mk3Download& log, const QString& serial_no)
{
    DEVICE_READINGS readings;
    readings.serial_no = serial_no;
    DayNumber moment = log.first_reading;
    for (const int scaled : log.readings) {
        readings.channel_values[0].push_back(mk3::VT45xMk3Tag::ScaledInt2Float(scaled));
        readings.reading_dates.push_back(moment);
        moment += log.interval_days;
    }
    return readings;
}

// Takes over what needs no calculation. The model name depends on logger_type and the readings
// later take Serial_No from the logger, so both must be set before they are used.
void copy_tag_fields(const Mk3Snapshot& tag, VT45xMk3TagClass& logger)
{
    logger.Serial_No = QString::number(tag.factory.Serial);
    logger.logger_type = tag.factory.Device_Type == mk3::VT450 ? TYPE_VT450_MK3 : TYPE_VT451_MK3;
    logger.TypeString = Get_Model_Name(logger.logger_type);
    logger.Firmware = tag.firmware;
    logger.TagNumber = tag.config.Tag_Number;
    logger.HighSecurity = tag.factory.HS;
    logger.Calibration_Low = tag.calibration.Offset;
    logger.Calibration_High = tag.calibration.Gain;
    logger.Date_Of_Manufacture = tag.factory.DOM;
    logger.Date_Of_Calibration = tag.calibration.Date;
    logger.Date_of_first_use = tag.first_use;
    logger.MagneticStart = tag.start.magnetic_start;
    logger.StartKick = tag.runtime.start_type;
    logger.TempChecksum = tag.runtime.temp_log_checksum;
    logger.LEDblinkRate = tag.config.LED_flash_rate;
    logger.PassCodeSet = tag.runtime.passcode_set;
    logger.SystemState = tag.system.system_state;
    logger.OwnerManifestText = tag.owner_manifest;
    logger.UserManifestText = tag.user_manifest;
    // This list is empty unless the log was downloaded, because only the download reads the reader
    // log.
    for (const mk3::ReaderLOG& entry : tag.download.reader_log)
        logger.READERLOG.push_back({entry.nDate, entry.nName});
}

} // namespace

Mk3Logger build_mk3_logger(const Mk3Snapshot& tag, Mk3ReadMode mode, const LineDefaults& lines)
{
    auto logger = std::make_unique<VT45xMk3TagClass>();
    copy_tag_fields(tag, *logger);
    logger->Log_Params = log_parameters(tag, mode);
    logger->Temp_Channel = temperature_channel(tag);

    DEVICE_READINGS readings;
    // A single reading is not converted, so the readings stay empty while Log_Params still counts
    // 1.
    if (tag.download.readings.size() > 1)
        readings = converted_readings(tag.download, logger->Serial_No);
    logger->Graph_Info = {graph_information(logger->Temp_Channel, readings.channel_values[0])};
    // The lines are worked out from the logger itself, so this comes after its parameters, channel
    // and trace are filled in.
    logger->HorzLine_Info = default_horizontal_lines(*logger, lines);
    logger->dB_Supports_Horizontal_Lines = true;
    return {std::move(logger), std::move(readings)};
}

} // namespace zento
