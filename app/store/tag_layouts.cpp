/*
 * Lays out a logger's record as the columns of its row, for the 1-Wire loggers and the Mk3 tags,
 * and works out what the columns do not hold. `family_layout` ties columns to members of the
 * logger, so one description serves for writing and reading, and the logger must outlive the row.
 * After a read, `complete` fills in the members that have no column or depend on several. The
 * graph list must already have its entries when a layout is built, since they are reached by
 * index.
 */
#include "app/core/logger_types.h"
#include "app/loggers/ibutton_logger.h"
#include "app/loggers/mk3_tag_logger.h"
#include "app/store/annotation_rows.h"
#include "app/store/family_layouts.h"
#include "app/store/logger_columns.h"
#include "platform/input_types.h"

#include <algorithm>

namespace zento {
namespace {

const TextRule onewire_manifest{.trimmed = true, .when_blank = " "};

constexpr int alarm_channels = 2;
constexpr float derived_channel_alarm_high = 100;
constexpr std::int32_t vt61t_memory_size = 2048;
constexpr std::int32_t most_mk3_readings = 24576;

// Given to loggers without a humidity channel, so that `complete` leaves nothing of an earlier
// record in those members.
const Generic_TempRHClass absent_humidity_channel{
    .Channel_ID = 2, .Alarm_Hi = 85, .Alarm_Lo = -40, .Alarm_Time = 1, .Alarm_Time2 = 1};

void add_model_name(RowLayout& row, const Logger& logger)
{
    // Given a value and no reader, so reading this column changes nothing in the logger;
    // `complete` sets `TypeString` itself.
    row.custom({"TypeString", ColumnType::Memo}, text_cell(Get_Model_Name(logger.logger_type)));
}

/// The flags are written from what the graph knows: one bit for each measured channel whose alarm occurred.
void add_alarm_flags(RowLayout& row, TagLogger& logger)
{
    // Building the layout changes the logger: its old flags are cleared and set anew. An alarm on
    // the second channel alone gives 1 << 1 = 2, alarms on both give 1 | 2 = 3.
    logger.Log_Params.Alarm_Flags = 0;
    for (int index = 0; index < std::min(alarm_channels, int(logger.Graph_Info.size())); ++index)
        logger.Log_Params.Alarm_Flags |= logger.Graph_Info[index].AlarmOccured << index;
    row.byte("Alarm_Flags", logger.Log_Params.Alarm_Flags);
}

void add_channel_block(RowLayout& row, int channel, Generic_TempRHClass& sensor, Graph_Information& info)
{
    row.byte(channel_column(channel, "Channel_ID"), sensor.Channel_ID);
    row.flag(channel_column(channel, "Channel_Enabled"), sensor.Channel_Enabled);
    row.flag(channel_column(channel, "Trigger_Start_Enabled"), sensor.Trigger_Start_Enabled);
    // The alarm columns are tied to the graph information and not to the sensor, so
    // `complete_sensor` copies them across after a read.
    row.flag(channel_column(channel, "Alarm_Enabled"), info.AlarmsEnabled);
    // Kept as a yes or no: 1 is written as true, any other resolution as false, and a read brings
    // back 1 or 0.
    row.custom({channel_column(channel, "Hi_Resolution"), ColumnType::Boolean}, std::int64_t{sensor.Resolution == 1},
               [&sensor](const Record& record, const QString& column) { sensor.Resolution = record.flag(column); });
    row.single(channel_column(channel, "Alarm_Max"), info.AlarmHi);
    row.single(channel_column(channel, "Alarm_Min"), info.AlarmLo);
    add_graph_block(row, channel, info);
}

void add_onewire_identity(RowLayout& row, iButton_Class& logger)
{
    row.text("Manufacturer_Serial_No", logger.Serial_No, trimmed_text);
    row.real("Date_of_Manufacture", logger.Date_Of_Manufacture);
    row.text("User_Manifest_Text", logger.UserManifestText, onewire_manifest);
    row.text("Owner_Manifest_Text", logger.OwnerManifestText, onewire_manifest);
    row.whole("Total_Samples_New", logger.Total_Samples_Since_New);
    row.real("Date_of_Calibration", logger.Date_Of_Calibration);
}

void add_onewire_log(RowLayout& row, iButton_Class& logger)
{
    iButton_Log_Params_Class& log = logger.Log_Params;
    row.real(issued_column, log.Issued_Time_Stamp);
    // Written as a copy of the issue time and not read back, since `complete` works out
    // `Start_Time_Stamp`.
    row.custom({"Start_DateTime", ColumnType::Double}, log.Issued_Time_Stamp);
    row.real("End_DateTime", log.Last_Reading);
    row.custom({"GraphTitle", ColumnType::Memo}, text_cell(" "));
    row.real("Sample_Rate", log.Sample_Rate);
    row.flag("RollOver_Occured", log.Roll_Over_Occured);
    row.flag("Logger_Full", log.LoggerFull);
    row.integer("Memory_Useage", log.FIFO_Memory);
    row.whole("Delayed_Start_Secs", log.Delayed_Start_Secs);
    row.whole("Readings", log.Readings);
    add_alarm_flags(row, logger);
    row.whole("Memory_Size_In_Readings", log.Memory_Size_In_Readings);
    row.byte("ParameterCount", log.ParameterCount);
}

/// The columns of version 2, which is only read.
void add_old_onewire_log(RowLayout& row, iButton_Class& logger)
{
    iButton_Log_Params_Class& log = logger.Log_Params;
    // This layout has no column for the issue time, so the start time fills it, and `complete`
    // derives the start from there.
    row.real("Start_DateTime", log.Issued_Time_Stamp);
    row.real("End_DateTime", log.Last_Reading);
    row.real("Sample_Rate", log.Sample_Rate);
    row.flag("RollOver_Occured", log.Roll_Over_Occured);
    // The records of a VT61T leave it unset.
    row.custom({"Logger_Full", ColumnType::Boolean}, {}, [&log](const Record& record, const QString& column) {
        // A missing value counts as not full, and the test comes first so that `flag` is not asked
        // for it.
        log.LoggerFull = record.has_value(column) && record.flag(column);
    });
    row.integer("Memory_Useage", log.FIFO_Memory);
    row.whole("Delay_Start_Period", log.Delayed_Start_Secs);
    row.whole("Temperature_log_Size", log.Readings);
    row.byte("Alarm_Flags", log.Alarm_Flags);
    row.single("Alarm_Max_Temperature", logger.Graph_Info[0].AlarmHi);
    row.single("Alarm_Min_Temperature", logger.Graph_Info[0].AlarmLo);
}

/// Humidity, and the dew point and absolute humidity that are derived from it.
void add_humidity_channels(RowLayout& row, iButton_Class& logger)
{
    add_channel_block(row, 2, logger.iButton_RH_Channel, logger.Graph_Info[1]);
    const int channels = static_cast<int>(logger.Graph_Info.size());
    for (int channel = alarm_channels + 1; channel <= channels; ++channel) {
        // With four graphs the loop adds channels 3 and 4, from `Graph_Info[2]` and
        // `Graph_Info[3]`, and writes their IDs as 2 and 3.
        row.custom({channel_column(channel, "Channel_ID"), ColumnType::Byte}, std::int64_t{channel - 1});
        add_graph_block(row, channel, logger.Graph_Info[channel - 1]);
    }

    // The format has these columns, although comments are kept in their own table.
    RowLayout comments;
    add_comment_blocks(comments, logger.Graph_Info);
    row.reserve(comments);
    row.reserve("GRAPH_TITLE", ColumnType::Memo);
}

void complete_old_record(iButton_Class& logger)
{
    iButton_Log_Params_Class& log = logger.Log_Params;
    // Any value but 0 becomes 1, so a stored 32 ends as 1.
    log.FIFO_Memory = log.FIFO_Memory != 0;
    log.ParameterCount = 1;
    if (logger.logger_type == TYPE_VT61T)
        log.Memory_Size_In_Readings = vt61t_memory_size;

    logger.iButton_Temp_Channel.Channel_Enabled = true;
    Graph_Information& info = logger.Graph_Info[0];
    info.Descriptor = "CH1";
    info.Custom_Units = "?";
    info.InputType = inputs::GENERIC_TEMPERATURE;
    info.YaxisIndex = 1;
    info.ShowOnGraph = true;
    info.AlarmsEnabled = true;
}

void complete_sensor(Generic_TempRHClass& sensor, Graph_Information& info, bool alarm_occurred)
{
    sensor.Alarm_Enabled = info.AlarmsEnabled;
    sensor.Alarm_Hi = info.AlarmHi;
    sensor.Alarm_Lo = info.AlarmLo;
    sensor.Alarm_Time = sensor.Alarm_Time2 = 1;
    sensor.Trigger_Start_Enabled = false;
    info.AlarmOccured = alarm_occurred;
}

} // namespace

RowLayout family_layout(iButton_Class& logger, const TAG_FILE_CANDIDATE& format)
{
    RowLayout row;
    const bool humidity = has_humidity_channel(format.logger_type);
    if (!humidity) {
        add_model_name(row, logger);
        row.byte("Logger_Type", logger.logger_type);
    }
    add_onewire_identity(row, logger);
    // The old layout ends here: it has no channel blocks, and `complete_old_record` supplies
    // settings that they would have brought.
    if (has_old_temperature_log(format)) {
        add_old_onewire_log(row, logger);
        return row;
    }

    add_onewire_log(row, logger);
    add_channel_block(row, 1, logger.iButton_Temp_Channel, logger.Graph_Info[0]);
    if (humidity)
        add_humidity_channels(row, logger);
    return row;
}

void complete(iButton_Class& logger, const TAG_FILE_CANDIDATE& format)
{
    iButton_Log_Params_Class& log = logger.Log_Params;
    logger.TypeString = Get_Model_Name(logger.logger_type);
    // A log that has wrapped no longer begins with the mission's first reading.
    const bool wrapped = log.Roll_Over_Occured && log.Readings > 0 && log.Delayed_Start_Secs == 0;
    // Five readings span four intervals, hence the minus one: with the last at day 100 and a rate
    // of 0.25 days, a wrapped log starts at 100 - 4 * 0.25 = 99. A log with a delayed start, or
    // with no readings, keeps the issue time.
    log.Start_Time_Stamp = wrapped ? log.Last_Reading - (log.Readings - 1) * log.Sample_Rate : log.Issued_Time_Stamp;
    // Must come before `complete_sensor`, which copies the `AlarmsEnabled` that this sets.
    if (has_old_temperature_log(format))
        complete_old_record(logger);

    complete_sensor(logger.iButton_Temp_Channel, logger.Graph_Info[0], log.Alarm_Flags & 1);
    if (!has_humidity_channel(format.logger_type)) {
        logger.iButton_RH_Channel = absent_humidity_channel;
        return;
    }
    // The second bit is humidity's: flags of 2 mark an alarm there and none on temperature.
    complete_sensor(logger.iButton_RH_Channel, logger.Graph_Info[1], log.Alarm_Flags & 2);
    // Entries 0 and 1 are measured, so the derived ones start at index 2; the list must hold at
    // least those two.
    for (Graph_Information& derived : std::span(logger.Graph_Info).subspan(alarm_channels))
        derived.AlarmHi = derived_channel_alarm_high;
}

RowLayout family_layout(VT45xMk3TagClass& tag, const TAG_FILE_CANDIDATE&)
{
    iButton_Log_Params_Class& log = tag.Log_Params;
    // Changed in the tag itself, before the columns are tied, so a size of -8192 is written as
    // 8192.
    log.Memory_Size_In_Readings = std::abs(log.Memory_Size_In_Readings);
    tag.Temp_Channel.Resolution = 1;

    RowLayout row;
    row.text("Manufacturer_Serial_No", tag.Serial_No, trimmed_text);
    add_model_name(row, tag);
    row.flag("HS_TAG", tag.HighSecurity);
    row.byte("Logger_Type", tag.logger_type);
    row.text("Firmware", tag.Firmware, trimmed_text);
    row.real("Date_of_Calibration", tag.Date_Of_Calibration);
    row.single("Calibration_Low", tag.Calibration_Low);
    row.single("Calibration_High", tag.Calibration_High);
    row.text("User_Manifest_Text", tag.UserManifestText);
    row.text("Owner_Manifest_Text", tag.OwnerManifestText);
    row.real("Date_of_First_Use", tag.Date_of_first_use);
    row.whole("TagNo", tag.TagNumber);
    row.flag("MagneticStart", tag.MagneticStart);
    row.byte("StartType", tag.StartKick);
    row.real("Sample_Rate", log.Sample_Rate);
    row.real(issued_column, log.Issued_Time_Stamp);
    // Here the start time has a column of its own, so `complete` need not work it out.
    row.real("Start_DateTime", log.Start_Time_Stamp);
    row.real("End_DateTime", log.Last_Reading);
    row.flag("Logger_Full", log.LoggerFull);
    row.whole("Readings", log.Readings);
    row.whole("Memory_Size_In_Readings", log.Memory_Size_In_Readings);
    add_alarm_flags(row, tag);
    add_channel_block(row, 1, tag.Temp_Channel, tag.Graph_Info[0]);
    return row;
}

void complete(VT45xMk3TagClass& tag, const TAG_FILE_CANDIDATE&)
{
    tag.TypeString = Get_Model_Name(tag.logger_type);
    tag.Temp_Channel.Resolution = 1;

    iButton_Log_Params_Class& log = tag.Log_Params;
    // A negative rate is replaced by one second, in days: 1 / 86400, about 0.0000116. Zero is
    // kept.
    if (log.Sample_Rate < 0)
        log.Sample_Rate = 1.0 / seconds_per_day;
    // A count of -5 becomes 0 and one of 30000 becomes 24576, so later code can rely on that
    // range.
    log.Readings = std::clamp(log.Readings, 0, most_mk3_readings);
    log.ParameterCount = 1;

    Graph_Information& info = tag.Graph_Info[0];
    // With a single channel any flag bit means its alarm, where the 1-Wire loggers test one bit
    // for each channel.
    info.AlarmOccured = log.Alarm_Flags != 0;
    info.ShowOnGraph = true;
    info.HIDE = false;
}

} // namespace zento
