/*
 * Pairs the columns of a stored VT9000 download with the fields of a VT9000_Class, and fills in
 * the fields that follow from others. family_layout() gathers identity, log parameters, inputs and
 * graph entries in one RowLayout, while complete() numbers the inputs and carries their alarm
 * settings into Graph_Info. Both count channels alike, Temp_Hum_Input from 1 and Universal_Input
 * straight after it, so a change of that order in one must be made in the other too.
 */
#include "app/loggers/vt9000_logger.h"
#include "app/store/family_layouts.h"
#include "app/store/logger_columns.h"

namespace zento {
namespace {

constexpr float highest_frequency_count = 65535;

void add_identity(RowLayout& row, VT9000_Class& logger)
{
    row.text("Serial_No", logger.Serial_No, trimmed_text);
    row.real("DOM", logger.Date_Of_Manufacture);
    row.text("SW_VER", logger.SoftwareVersion, trimmed_text);
    row.text("TypeString", logger.TypeString, trimmed_text);
    row.byte("LoggerType", logger.logger_type);
    row.real("DOC", logger.Date_Of_Calibration);
    row.byte("Temp_Units", logger.TEMPERATURE_UNITS);
    // Trimmed like the other texts, but with a single space named as its value when blank.
    row.text("Location", logger.Location, {.trimmed = true, .when_blank = " "});
    row.real("Battery_Date", logger.BatteryDate);
    row.text("User_Text", logger.UserManifestText, trimmed_text);
    row.text("Owner_Text", logger.OwnerManifestText, trimmed_text);
}

void add_log_parameters(RowLayout& row, VT9000_Log_Params_Class& log)
{
    row.whole("Alarm_Flags", log.Alarm_Flags);
    row.real(issued_column, log.Issued_Time_Stamp);
    row.whole("sample_rate", log.Sample_Rate);
    row.byte("StoreMultiplier", log.StoreMultiplier);
    row.byte("LogType", log.log_type);
    row.whole("LogSizeinReadings", log.LogSizeinReadings);
    row.flag("LoggerFull", log.LoggerFull);
    row.byte("ParameterCount", log.ParameterCount);
    row.whole("MaxReadings", log.MaxReadings);
    row.whole("PositionofOldestData", log.PositionofOldestData);
    row.whole("Readings", log.Readings);
    row.real("Start_Time_Stamp", log.Start_Time_Stamp);
    row.real("Last_Time_Stamp", log.Last_reading_Time_Stamp);
    row.byte("System_State", log.System_State);
    row.flag("FIFO_Memory", log.FIFO_Memory);
    row.flag("Magnetic_Start", log.Magnetic_Start);
    row.flag("Digital_Start", log.Digital_Start);
}

// A template because it serves both Generic_TempRHClass and UniversalInputClass, which need only
// share the member names used here. The channel number goes into each column name, so a channel
// may be added only once per row.
template <typename Input>
void add_input_block(RowLayout& row, int channel, Input& input)
{
    // The ID is handed over as a number copied at this moment, not as the field itself, so a later
    // change of Channel_ID does not reach the row.
    row.custom({channel_column(channel, "ID"), ColumnType::Byte}, std::int64_t{input.Channel_ID});
    row.flag(channel_column(channel, "enabled"), input.Channel_Enabled);
    row.flag(channel_column(channel, "on_LCD"), input.Visual_On);
    row.text(channel_column(channel, "ID_string"), input.ID_String, trimmed_text);
    row.flag(channel_column(channel, "Trigger_Start"), input.Trigger_Start_Enabled);
    row.single(channel_column(channel, "Trigger_Hi"), input.Trigger_Hi);
    row.single(channel_column(channel, "Trigger_Lo"), input.Trigger_Lo);
    row.flag(channel_column(channel, "Alarm_Enabled"), input.Alarm_Enabled);
    row.single(channel_column(channel, "Alarm_Hi"), input.Alarm_Hi);
    row.single(channel_column(channel, "Alarm_Lo"), input.Alarm_Lo);
    row.byte(channel_column(channel, "Alarm_Time"), input.Alarm_Time);
}

// The rule for the units text is left to the caller: universal inputs pass trimmed_text, the
// frequency input the default rule.
template <typename Input>
void add_scaling(RowLayout& row, int channel, Input& input, const TextRule& units)
{
    row.flag(channel_column(channel, "Scale_Enabled"), input.Scaling_Enabled);
    row.single(channel_column(channel, "Eng_Hi"), input.Eng_Hi);
    row.single(channel_column(channel, "Eng_Lo"), input.Eng_Lo);
    row.text(channel_column(channel, "Scaled_Units"), input.Scaled_Units, units);
}

void add_universal_block(RowLayout& row, int channel, UniversalInputClass& input)
{
    add_input_block(row, channel, input);
    row.byte(channel_column(channel, "ipType"), input.ipType);
    row.byte(channel_column(channel, "ipLin"), input.ipLin);
    add_scaling(row, channel, input, trimmed_text);
    row.byte(channel_column(channel, "Custom_Icon"), input.Custom_Icon);
}

// Uses the fixed frequency_channel in its column names instead of a counted number, and adds no
// LCD, trigger or alarm columns.
void add_frequency_block(RowLayout& row, VT9000_Frequency_Class& input)
{
    row.custom({channel_column(frequency_channel, "ID"), ColumnType::Byte}, std::int64_t{input.Channel_ID});
    row.flag(channel_column(frequency_channel, "enabled"), input.Channel_Enabled);
    row.text(channel_column(frequency_channel, "ID_string"), input.ID_String, trimmed_text);
    add_scaling(row, frequency_channel, input, {});
}

// Takes a channel counted from 1, while Graph_Info is indexed from 0: channel 1 fills entry 0. The
// channel must therefore lie between 1 and the number of graph entries.
template <typename Input>
void complete_channel(VT9000_Class& logger, int channel, Input& input)
{
    input.Channel_ID = channel;
    Graph_Information& info = logger.Graph_Info[channel - 1];
    info.AlarmsEnabled = input.Alarm_Enabled;
    info.AlarmHi = input.Alarm_Hi;
    info.AlarmLo = input.Alarm_Lo;
    // Bit channel - 1 of Alarm_Flags belongs to the channel. With flags 4 (binary 100), channel 3
    // gives 4 >> 2 & 1 = 1, and channel 2 gives 2 & 1 = 0. A set bit counts only while the alarm
    // is enabled.
    info.AlarmOccured = input.Alarm_Enabled && (logger.Log_Params.Alarm_Flags >> (channel - 1) & 1);
}

} // namespace

RowLayout family_layout(VT9000_Class& logger, const TAG_FILE_CANDIDATE&)
{
    RowLayout row;
    add_identity(row, logger);
    add_log_parameters(row, logger.Log_Params);

    int channel = 0;
    for (Generic_TempRHClass& sensor : logger.Temp_Hum_Input)
        add_input_block(row, ++channel, sensor);
    for (UniversalInputClass& input : logger.Universal_Input)
        add_universal_block(row, ++channel, input);
    add_frequency_block(row, logger.Frequency);

    // Graph entries are numbered from 1 again, independently of the inputs above.
    channel = 0;
    for (Graph_Information& info : logger.Graph_Info)
        add_graph_block(row, ++channel, info);
    // The title has no field in the logger, so its column is reserved without one.
    row.reserve("GRAPH_TITLE", ColumnType::Memo);
    return row;
}

void complete(VT9000_Class& logger, const TAG_FILE_CANDIDATE&)
{
    int channel = 0;
    for (Generic_TempRHClass& sensor : logger.Temp_Hum_Input) {
        complete_channel(logger, ++channel, sensor);
        if (sensor.ID_String.isEmpty())
            sensor.ID_String = "CH" + QString::number(channel);
    }
    for (UniversalInputClass& input : logger.Universal_Input)
        complete_channel(logger, ++channel, input);

    logger.Frequency.Channel_ID = frequency_channel;
    // Must follow the loops, which could otherwise overwrite the level if an input shared this
    // last entry.
    logger.Graph_Info.back().AlarmHi = highest_frequency_count;
    // Comes last, once the alarm levels set above are all in place.
    scale_graph_alarm_levels(logger);
}

} // namespace zento
