/*
 * Turns what the control reads from a 1-Wire logger into the forms the rest of the program works
 * with. read_button_snapshot gathers identity, status, page texts and calibration but leaves the
 * log empty; the caller downloads the log into the snapshot before there are readings to work on.
 * From the snapshot, which they leave unchanged, the other functions derive dated readings, a
 * logger object with traces and alarms, and a return record. Traces, value lists and alarm bits
 * all follow the order of Channel.
 */
#include "app/onewire/onewire_logger.h"

#include "app/core/conversions.h"
#include "app/core/log.h"
#include "app/core/logger_types.h"
#include "app/core/texts.h"
#include "app/loggers/alarm_warning.h"
#include "app/loggers/default_channel_names.h"
#include "app/loggers/horizontal_lines.h"
#include "app/onewire/onewire_pages.h"
#include "controls/onewire/vt61t.h"
#include "platform/input_types.h"
#include "platform/numbers.h"

#include <algorithm>
#include <numeric>

namespace zento {
namespace {

using namespace onewire;

// The values are indexes into channel_kinds, Graph_Info and channel_values, so a new channel goes
// at the end and needs its row in channel_kinds.
enum Channel { Temperature, Humidity, DewPoint, AbsoluteHumidity };

struct ChannelKind {
    const char* name_key;
    int input_type;
    int scale;
    int axis;
};

constexpr ChannelKind channel_kinds[] = {
    {default_channel_name_keys[Temperature], inputs::GENERIC_TEMPERATURE, scale_temperature, 1},
    {default_channel_name_keys[Humidity], inputs::HUMIDITY, scale_humidity, 2},
    {default_channel_name_keys[DewPoint], inputs::GENERIC_DEW_POINT, scale_temperature, 1},
    {default_channel_name_keys[AbsoluteHumidity], inputs::ABSOLUTE_HUMIDITY, scale_absolute_humidity, 3},
};

bool is_full(const ButtonStatus& status)
{
    // The count can run past the capacity once old readings are overwritten, hence no test for
    // equality.
    return status.readings_taken >= status.log_capacity;
}

iButton_Log_Params_Class log_parameters(const ButtonSnapshot& button)
{
    // Readings counts what was downloaded, so it is 0 after a read of the settings alone, while
    // LoggerFull goes by the logger's own count. Sample_Rate becomes a fraction of a day: 600 s
    // gives 600 / 86400, about 0.0069. ParameterCount adds the two enable flags, giving 2 when
    // both channels log.
    const ButtonStatus& status = button.status;
    // The stamp is that of the first reading, so no start delay is left to add to it.
    return {.Issued_Time_Stamp = status.mission_stamp,
            .Start_Time_Stamp = button.log.first_reading,
            .Last_Reading = button.date_of_reading(button.reading_count() - 1),
            .Sample_Rate = add_seconds(0, status.mission.SampleRate),
            .Readings = button.reading_count(),
            .Memory_Size_In_Readings = status.log_capacity,
            .FIFO_Memory = status.mission.Rollover,
            .LoggerFull = is_full(status),
            .Roll_Over_Occured = button.log.rolled_over,
            .ParameterCount = status.mission.DS1923TempLogEnabled + status.mission.DS1923HumLogEnabled};
}

Generic_TempRHClass temperature_channel(const MissionSettings& mission)
{
    return {.Channel_Enabled = mission.DS1923TempLogEnabled,
            .Resolution = mission.SampleResolution,
            .Alarm_Enabled = mission.AlarmsEnabled,
            .Alarm_Hi = mission.AlarmHigh,
            .Alarm_Lo = mission.AlarmLow,
            .Alarm_Time = 1,
            .Alarm_Time2 = 1,
            .Trigger_Start_Enabled = mission.StartLoggingOnAlarm};
}

Generic_TempRHClass humidity_channel(const ButtonStatus& status)
{
    // With humidity off, the channel keeps its ID and an upper limit of 100 and the fields not
    // named stay at their defaults, so the mission's humidity settings are not carried over.
    if (!status.mission.DS1923HumLogEnabled)
        return {.Channel_ID = 2, .Alarm_Hi = 100, .Alarm_Time = 1, .Alarm_Time2 = 1};
    return {.Channel_ID = 2,
            .Channel_Enabled = true,
            .Resolution = status.humidity_resolution,
            .Alarm_Enabled = status.mission.HumidityAlarmsEnabled,
            .Alarm_Hi = status.mission.HumAlarmHigh,
            .Alarm_Lo = status.mission.HumAlarmLow,
            .Alarm_Time = 1,
            .Alarm_Time2 = 1};
}

Graph_Information trace(Channel channel, bool shown)
{
    const ChannelKind& kind = channel_kinds[channel];
    return {.Descriptor = language_text(default_channel_name_section, kind.name_key),
            .Custom_Units = "?",
            .InputType = kind.input_type,
            .GraphScale = kind.scale,
            .YaxisIndex = kind.axis,
            .ShowOnGraph = shown,
            .AlarmHi = 100};
}

bool temperature_flagged(const ButtonStatus& status)
{
    return status.low_alarm_seen || status.high_alarm_seen;
}

bool humidity_flagged(const ButtonStatus& status)
{
    return status.low_humidity_alarm_seen || status.high_humidity_alarm_seen;
}

/// An alarm that only the logger's flag reports is kept as an alarm all the same, and told apart where it is read.
Graph_Information alarmed_trace(Channel channel, const Generic_TempRHClass& input, bool alarm_seen,
                                const std::vector<float>& values)
{
    Graph_Information result = trace(channel, input.Channel_Enabled);
    result.AlarmsEnabled = input.Alarm_Enabled;
    result.AlarmHi = input.Alarm_Hi;
    result.AlarmLo = input.Alarm_Lo;
    // crosses_a_limit takes the trace itself, so the limits must be filled in first. With alarms
    // disabled the result is false even when the logger's flag is set.
    result.AlarmOccured = input.Alarm_Enabled && (alarm_seen || crosses_a_limit(result, values));
    return result;
}

// Needs Log_Params and both channel settings filled in already, and Graph_Info empty, since the
// traces are then looked up by Channel. A disabled channel still gets its trace, only not shown,
// which keeps these positions fixed.
void add_traces(iButton_Class& logger, const ButtonSnapshot& button)
{
    const ButtonStatus& status = button.status;
    auto& traces = logger.Graph_Info;
    traces.push_back(
        alarmed_trace(Temperature, logger.iButton_Temp_Channel, temperature_flagged(status), button.log.temperature));
    logger.Log_Params.Alarm_Flags = traces[Temperature].AlarmOccured;
    if (button.type != DS1923)
        return;

    traces.push_back(alarmed_trace(Humidity, logger.iButton_RH_Channel, humidity_flagged(status), button.log.humidity));
    // Bit 0 is temperature and bit 1 humidity, so alarms on both give 1 + 2 = 3.
    logger.Log_Params.Alarm_Flags |= traces[Humidity].AlarmOccured << 1;
    for (const Channel derived : {DewPoint, AbsoluteHumidity})
        traces.push_back(trace(derived, traces[Temperature].ShowOnGraph && traces[Humidity].ShowOnGraph));
}

void summarise(const std::vector<float>& values, float& lowest, float& mean, float& highest)
{
    if (values.empty())
        return;
    const auto rounded = [](double value) { return float(round_half_even(value, 2)); };
    lowest = rounded(std::ranges::min(values));
    highest = rounded(std::ranges::max(values));
    mean = rounded(std::accumulate(values.begin(), values.end(), 0.0) / double(values.size()));
}

} // namespace

QStringList alarms_only_flagged(const iButton_Class& logger, const ButtonSnapshot& button)
{
    const std::vector<float>* values[] = {&button.log.temperature, &button.log.humidity};
    QStringList names;
    for (const Channel channel : {Temperature, Humidity}) {
        // Only a DS1923 has a second trace, so the bound is checked before Humidity is used as an
        // index.
        if (channel < std::ssize(logger.Graph_Info) && alarm_only_flagged(logger.Graph_Info[channel], *values[channel]))
            names << logger.Graph_Info[channel].Descriptor;
    }
    return names;
}

CommandResult<ButtonSnapshot> read_button_snapshot(VT61T& control)
{
    std::array<QByteArray, MANIFEST_B + 1> pages;
    for (int page = DATE_OF_MANUFACTURE; page <= MANIFEST_B; ++page) {
        // A page that cannot be read has the code of what kept it from being read.
        if (const DeviceStatus read = control.ReadSRAM(page, pages[page]); !read)
            return DeviceStatus::fault(read.cause, read.reason);
    }

    BUTTON_CAL calibration;
    CalibrationPage found = CalibrationPage::Blank;
    if (DeviceStatus read = control.read_calibration(calibration, found); !read)
        return read;
    // Such a page does not stop the read, unlike a failed command; it is only logged, and the
    // snapshot takes the values in calibration with Checksum_Good beside them. A blank page is
    // passed over without a line in the log.
    if (found == CalibrationPage::Foreign || found == CalibrationPage::Damaged)
        Append_Log_Line("The calibration page of " + control.romID() +
                        " holds no calibration of Zento's; using gain 1, offset 0");

    return ButtonSnapshot{.serial_number = control.romID(),
                          .type = control.ButtonType(),
                          .status = control.status(),
                          .manufactured = SRAM_Bytes_To_Date(pages[DATE_OF_MANUFACTURE]),
                          .calibrated = SRAM_Bytes_To_Date(pages[DATE_OF_CALIBRATION]),
                          .owner = SRAM_Bytes_To_Text(pages[OWNER_NAME_BLOCK]),
                          .manifest = {SRAM_Bytes_To_Text(pages[MANIFEST_A]), SRAM_Bytes_To_Text(pages[MANIFEST_B])},
                          .calibration = {.Temperature_Gain = calibration.Temperature_Gain,
                                          .Temperature_Offset = calibration.Temperature_Offset,
                                          .Humidity_Gain = calibration.Humidity_Gain,
                                          .Humidity_Offset = calibration.Humidity_Offset,
                                          .Checksum_Good = calibration.Checksum_Good}};
}

// The first two value lists are copies of the log; the other two are worked out from them below,
// one entry for each pair.
ButtonReadings button_readings(const ButtonSnapshot& button)
{
    ButtonReadings result{.readings = {.channel_values = {button.log.temperature, button.log.humidity},
                                       .serial_no = button.serial_number}};
    DEVICE_READINGS& readings = result.readings;
    for (int index = 0; index < button.reading_count(); ++index)
        readings.reading_dates.push_back(button.date_of_reading(index));

    // The shorter list sets the end, so a log without humidity gives no derived values at all.
    for (std::size_t index = 0; index < std::min(button.log.temperature.size(), button.log.humidity.size()); ++index) {
        const float temperature = button.log.temperature[index];
        const float humidity = button.log.humidity[index];
        const std::optional<float> dew_point = Calculate_Dew_Point(temperature, humidity);
        result.failed_dew_points += dew_point ? 0 : 1;
        // A failed dew point still takes a place, as otherwise the values after it would slide to
        // earlier dates.
        readings.channel_values[DewPoint].push_back(dew_point.value_or(failed_dew_point));
        readings.channel_values[AbsoluteHumidity].push_back(Calculate_Absolute_Humidity(temperature, humidity));
    }
    return result;
}

// The order of the steps matters: add_traces reads the two channel settings and writes Alarm_Flags
// into Log_Params, so assigning Log_Params later would wipe the flags. The horizontal lines are
// worked out from the logger as built so far and follow the traces.
std::unique_ptr<iButton_Class> build_button_logger(const ButtonSnapshot& button, const LineDefaults& lines)
{
    auto logger = std::make_unique<iButton_Class>();
    logger->Serial_No = button.serial_number;
    logger->logger_type = logger_type_of(button.type);
    logger->TypeString = Get_Model_Name(logger->logger_type);
    logger->Date_Of_Manufacture = button.manufactured;
    logger->Date_Of_Calibration = button.calibrated;
    logger->OwnerManifestText = button.owner;
    // Padding the first part to a full page puts the second at a fixed column: "ABC" gets 29
    // blanks, so the rest begins at position 32.
    logger->UserManifestText = button.manifest[0].leftJustified(page_size) + button.manifest[1];
    logger->Total_Samples_Since_New = button.status.readings_since_new;
    logger->UserCal = button.calibration;
    logger->Log_Params = log_parameters(button);
    logger->iButton_Temp_Channel = temperature_channel(button.status.mission);
    logger->iButton_RH_Channel = humidity_channel(button.status);
    add_traces(*logger, button);
    logger->HorzLine_Info = default_horizontal_lines(*logger, lines);
    logger->dB_Supports_Horizontal_Lines = true;
    return logger;
}

// Call it only with at least one reading, as read_1wire_logger does: with none the last index
// would be -1 and the date would fall before the first reading. The sample rate stays in seconds
// here, and mission_count is the logger's own count, which can exceed the readings downloaded.
RMA_READ_RECORD return_record_of_read(const ButtonSnapshot& button)
{
    const ButtonStatus& status = button.status;
    RMA_READ_RECORD record{.serial_number = button.serial_number,
                           .manufacture_date = button.manufactured,
                           .calibration_date = button.calibrated,
                           .button_type = button.type,
                           .sample_rate_secs = status.mission.SampleRate,
                           .memory_mode = status.mission.Rollover,
                           .resolution = status.mission.SampleResolution,
                           .mission_start = status.mission_stamp,
                           .last_reading = button.date_of_reading(button.reading_count() - 1),
                           .rh_enabled = status.mission.DS1923HumLogEnabled,
                           .mission_count = status.readings_taken,
                           .rollover_occurred = button.log.rolled_over,
                           .samples_since_new = status.readings_since_new,
                           .logger_full = is_full(status)};
    summarise(button.log.temperature, record.temp_min, record.temp_ave, record.temp_max);
    summarise(button.log.humidity, record.rh_min, record.rh_ave, record.rh_max);
    return record;
}

} // namespace zento
