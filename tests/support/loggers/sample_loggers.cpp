/*
 * Builds made-up loggers with readings, and the raw download of an older tag, for tests that need
 * data without a device. sample_download() picks a builder by type, then fills in what the types
 * have in common, the dates and the values of the shown channels. add_sample_logger() hands such a
 * download to the program, while load_sample_tag() writes straight into the legacy tag of the
 * shared shown_download(). Values follow from the arguments and fixed formulas, so equal calls
 * give equal data. NoLoggersInMemory clears the shared state before and after a test.
 */
#include "tests/support/loggers/sample_loggers.h"

#include "app/core/logger_types.h"
#include "app/loggers/horizontal_lines.h"
#include "app/loggers/ibutton_logger.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/mk3_tag_logger.h"
#include "app/loggers/vt9000_logger.h"
#include "controls/vt9000/input_types.h"

#include <cmath>

namespace zento::test {
namespace {

using namespace vt9000;

// Day numbers count in days, so the interval is a fraction of one; dividing as double keeps it.
constexpr double interval_days = double{sample_interval_seconds} / seconds_per_day;
constexpr DayNumber made = 44000;
constexpr DayNumber calibrated = 45200;

DayNumber time_of_reading(DayNumber issued, int index)
{
    // The first reading comes one interval after issue, not at the issue itself: index 0 gives
    // issued plus one interval, index 9 plus ten. With no readings, callers pass -1 for the last
    // one and get the time of issue.
    return add_seconds(issued, double{sample_interval_seconds} * (index + 1));
}

Generic_TempRHClass sensor(int id, float low, float high)
{
    return {.Channel_ID = id,
            .Channel_Enabled = true,
            .Resolution = 1,
            .Alarm_Enabled = true,
            .Alarm_Hi = high,
            .Alarm_Lo = low,
            .Alarm_Time = 1,
            .Alarm_Time2 = 1};
}

// Appends a channel named after its position, so the first is "CH1". The axis is chosen from the
// channels already present, which makes the order of the calls count.
void add_channel(Logger& logger, int input_type, int scale, const Generic_TempRHClass& alarms = {.Alarm_Hi = 100})
{
    logger.Graph_Info.push_back({.Descriptor = "CH" + QString::number(logger.Graph_Info.size() + 1),
                                 .Custom_Units = "?",
                                 .InputType = input_type,
                                 .GraphScale = scale,
                                 .YaxisIndex = Get_Yaxis_Index_For_Graph_Scale(logger.Graph_Info, scale),
                                 .ShowOnGraph = true,
                                 .AlarmsEnabled = alarms.Alarm_Enabled,
                                 .AlarmHi = alarms.Alarm_Hi,
                                 .AlarmLo = alarms.Alarm_Lo});
}

void fill_tag_log(TagLogger& logger, int readings, DayNumber issued)
{
    // Replaces the whole of Log_Params, so a caller that needs another ParameterCount must set it
    // afterwards. The memory holds at least 2048 readings and grows with the log: 3000 readings
    // give 3000.
    logger.Log_Params = {.Issued_Time_Stamp = issued,
                         .Start_Time_Stamp = time_of_reading(issued, 0),
                         .Last_Reading = time_of_reading(issued, readings - 1),
                         .Sample_Rate = interval_days,
                         .Readings = readings,
                         .Memory_Size_In_Readings = std::max(readings, 2048),
                         .ParameterCount = 1};
    logger.READERLOG = {{issued + 1, "Goods in"}, {issued + 2, "Quality"}};
}

std::unique_ptr<Logger> onewire_logger(int type, int readings, DayNumber issued)
{
    auto logger = std::make_unique<iButton_Class>();
    // The type goes into the middle: 12 would give 5A00000012C3D241. Two loggers of the same type
    // therefore share a serial number.
    logger->Serial_No = QString("5A000000%1C3D241").arg(type);
    logger->Total_Samples_Since_New = 12000;
    fill_tag_log(*logger, readings, issued);
    logger->iButton_Temp_Channel = sensor(0, 0, 10);
    add_channel(*logger, GENERIC_TEMPERATURE, scale_temperature, logger->iButton_Temp_Channel);
    if (type == TYPE_VT64TH) {
        // Two measured parameters but four graph channels: dew point and absolute humidity are
        // added without a sensor or alarm limits of their own.
        logger->Log_Params.ParameterCount = 2;
        logger->iButton_RH_Channel = sensor(1, 20, 80);
        add_channel(*logger, HUMIDITY, scale_humidity, logger->iButton_RH_Channel);
        add_channel(*logger, GENERIC_DEW_POINT, scale_temperature);
        add_channel(*logger, ABSOLUTE_HUMIDITY, scale_absolute_humidity);
    }
    return logger;
}

std::unique_ptr<Logger> mk3_tag(int type, int readings, DayNumber issued)
{
    auto tag = std::make_unique<VT45xMk3TagClass>();
    tag->Serial_No = QString::number(7001200 + type);
    tag->Firmware = "RM-8823-03";
    tag->TagNumber = 42;
    tag->Calibration_Low = 0.25F;
    tag->Calibration_High = 1.01F;
    tag->Date_of_first_use = calibrated + 10;
    tag->SystemState = 1;
    fill_tag_log(*tag, readings, issued);
    tag->Temp_Channel = sensor(0, 0, 10);
    add_channel(*tag, GENERIC_TEMPERATURE, scale_temperature, tag->Temp_Channel);
    return tag;
}

std::unique_ptr<Logger> vt9000_logger(int readings, DayNumber issued)
{
    auto logger = std::make_unique<VT9000_Class>();
    logger->Serial_No = "A1B2C3";
    logger->SoftwareVersion = "2.10";
    logger->Location = "Cold room 2";
    logger->BatteryDate = calibrated;
    // The logger samples six times for each reading it stores, so Sample_Rate times
    // StoreMultiplier gives back the sample interval as long as that divides by six.
    // ParameterCount covers the channels enabled below: two temperature and humidity inputs, two
    // universal inputs and the frequency input.
    logger->Log_Params = {.Sample_Rate = sample_interval_seconds / 6,
                          .Issued_Time_Stamp = issued,
                          .StoreMultiplier = 6,
                          .LogSizeinReadings = readings,
                          .ParameterCount = 5,
                          .MaxReadings = std::max(readings, 25000),
                          .Readings = readings,
                          .Start_Time_Stamp = time_of_reading(issued, 0),
                          .Last_reading_Time_Stamp = time_of_reading(issued, readings - 1),
                          .System_State = sLOGGING};

    // Counts on through both loops, so no two inputs get the same number or the same default name.
    int id = 0;
    for (Generic_TempRHClass& input : logger->Temp_Hum_Input) {
        ++id;
        input = {.Channel_ID = id, .Channel_Enabled = id <= 2, .ID_String = "CH" + QString::number(id), .Alarm_Hi = 90};
    }
    for (UniversalInputClass& input : logger->Universal_Input) {
        ++id;
        input = {.Channel_ID = id,
                 .ID_String = "CH" + QString::number(id),
                 .ipType = RTD,
                 .ipLin = RTD_EURO,
                 .Scaled_Units = "?",
                 .Eng_Hi = 100,
                 .Custom_Icon = Default};
    }
    logger->Temp_Hum_Input[0].ID_String = "Air";
    logger->Temp_Hum_Input[0].Alarm_Enabled = true;
    logger->Temp_Hum_Input[0].Alarm_Hi = 10;
    // Replaces the whole input, including what the loop set, so the number must be given again.
    // The literal 5 continues the count if four temperature and humidity inputs come before it.
    logger->Universal_Input[0] = {.Channel_ID = 5,
                                  .Channel_Enabled = true,
                                  .ID_String = "Pressure",
                                  .ipType = CURRENT_4_20mA,
                                  .Scaling_Enabled = true,
                                  .Scaled_Units = "bar",
                                  .Eng_Hi = 10,
                                  .Custom_Icon = Default};
    // This input is changed in place and keeps its number, its name and the RTD type from the
    // loop.
    logger->Universal_Input[1].Channel_Enabled = true;
    logger->Universal_Input[1].ipLin = OHMS;
    logger->Frequency = {.Channel_ID = frequency_channel,
                         .Channel_Enabled = true,
                         .ID_String = "CH9",
                         .Eng_Hi = 100,
                         .Scaled_Units = "?"};
    // Comes last, since the graph channels must reflect the finished inputs. sample_download()
    // needs them for its lines and values.
    build_graph_info(*logger);
    return logger;
}

float sample_value(const Graph_Information& channel, int index)
{
    // A sine between -1 and 1 that repeats about every 63 readings; dividing by 10.0 keeps the
    // fraction of the index. Reading 0 gives the middle value. The default case runs from 2 to 8
    // and humidity from 40 to 60, inside the alarm limits of 0 to 10 and 20 to 80 set above, so
    // these samples raise no alarm.
    const auto swing = static_cast<float>(std::sin(index / 10.0));
    switch (channel.InputType) {
    case HUMIDITY:
        return 50 + 10 * swing;
    case GENERIC_DEW_POINT:
        return -4 + 5 * swing;
    case RTD:
        return 110 + swing;
    case FREQUENCY:
        return std::round(1000 + 100 * swing);
    default:
        return 5 + 3 * swing;
    }
}

void forget_loggers()
{
    // The legacy tag's parts are cleared one by one as well, so that nothing from
    // load_sample_tag() reaches the next test.
    shown_download().reset();
    shown_download().legacy_tag().clear_raw_download();
    shown_download().legacy_tag().Current_Tag_Info = {};
    shown_download().legacy_tag().Tag_Readings.clear();
    Graph_Load_Failed = false;
}

} // namespace

SampleDownload sample_download(int logger_type, int readings, DayNumber issued)
{
    SampleDownload download;
    if (logger_type == TYPE_VT9000)
        download.logger = vt9000_logger(readings, issued);
    else if (is_mk3_type(logger_type))
        download.logger = mk3_tag(logger_type, readings, issued);
    else
        download.logger = onewire_logger(logger_type, readings, issued);

    // The builders leave these common fields to this function. The reference stays valid when the
    // download is returned, because the logger lives on the heap.
    Logger& logger = *download.logger;
    logger.logger_type = logger_type;
    logger.TypeString = logger_type == TYPE_VT9000 ? "VT9105" : Get_Model_Name(logger_type);
    logger.Date_Of_Manufacture = made;
    logger.Date_Of_Calibration = calibrated;
    logger.UserManifestText = "Vaccines, batch 17";
    logger.OwnerManifestText = "Northern Cold Stores";
    // Needs the channels, so it must follow the builder.
    logger.HorzLine_Info = default_horizontal_lines(logger, {.colour = default_line_colour});
    logger.dB_Supports_Horizontal_Lines = true;

    download.readings.serial_no = logger.Serial_No;
    for (int index = 0; index < readings; ++index)
        download.readings.reading_dates.push_back(time_of_reading(issued, index));
    // SubSet numbers the shown channels without gaps, while channel_values is indexed by the
    // channel's place in Graph_Info. With channels 0 and 2 shown and 1 hidden, the subsets are 0
    // and 1, but the values stand at 0 and 2.
    int subset = 0;
    for (std::size_t channel = 0; channel < logger.Graph_Info.size(); ++channel) {
        Graph_Information& info = logger.Graph_Info[channel];
        if (!info.ShowOnGraph)
            continue;
        info.SubSet = subset++;
        for (int index = 0; index < readings; ++index)
            download.readings.channel_values[channel].push_back(sample_value(info, index));
    }
    return download;
}

Logger& add_sample_logger(int logger_type, int readings, DayNumber issued)
{
    SampleDownload download = sample_download(logger_type, readings, issued);
    // Both halves are moved out, so from here on the logger is reached through the returned
    // reference.
    return add_logger(std::move(download.logger), std::move(download.readings));
}

void load_sample_tag(int logger_type, int readings, DayNumber started)
{
    // A reading takes four raw bytes on a VT450_MK1 and two on the others: 100 readings give 400
    // or 200 bytes. Tag_Readings is not filled here.
    shown_download().legacy_tag().Raw_Log_Bytes.resize(qsizetype{readings} * (logger_type == TYPE_VT450_MK1 ? 4 : 2));
    std::uint8_t sum = 0;
    for (qsizetype index = 0; index < shown_download().legacy_tag().Raw_Log_Bytes.size(); ++index) {
        // The bytes climb in steps of 7 and wrap at 256, so index 37 gives 259 - 256 = 3. The sum
        // wraps the same way and becomes temp_log_checksum below; whoever changes the bytes
        // afterwards must change that too.
        shown_download().legacy_tag().Raw_Log_Bytes[index] = static_cast<char>(index * 7);
        sum += static_cast<std::uint8_t>(index * 7);
    }
    // Exactly one entry, to agree with reader_log_size below.
    shown_download().legacy_tag().Raw_Reader_Log_Bytes = QByteArray(reader_log_entry_size, 'R');

    // The assignment empties the shared tag and yields a reference to it, so the lines below write
    // into the shown download and not into a copy.
    TAG_INFO& tag = shown_download().legacy_tag().Current_Tag_Info = {};
    tag.logger_type = logger_type;
    tag.manufacturer_serial_no = QString::number(310000 + logger_type);
    tag.date_of_manufacture = made;
    tag.date_of_calibration = calibrated;
    tag.software_version = "1.4";
    tag.hardware_version = "B";
    tag.alarm_max_temperature = 8.5F;
    tag.alarm_min_temperature = 2.25F;
    tag.alarm_max_time = tag.alarm_min_time = 1;
    tag.customer_tag_number = 42;
    tag.sample_rate = interval_days;
    tag.start_datetime = started;
    tag.end_datetime = time_of_reading(started, readings - 1);
    tag.temperature_log_size = readings;
    tag.log_memory_size = std::max(readings, 1948);
    tag.reader_log_size = 1;
    tag.input_channels = 1;
    tag.calibration_constant_1 = 0.5F;
    tag.calibration_constant_2 = 1.25F;
    tag.temp_log_checksum = sum;
    tag.log_checksum_good = true;
    tag.graph_title = "Lorry 4";
    // Relies on the numeric order of the type constants: types up to TYPE_VT450_MK2 have a single
    // manifest, later ones a user's and an owner's.
    if (logger_type <= TYPE_VT450_MK2) {
        tag.manifest_text = "Vaccines, batch 17";
    } else {
        tag.user_manifest_text = "Vaccines, batch 17";
        tag.owner_manifest_text = "Northern Cold Stores";
    }
    // A neutral span for tags that are not process types; the block below replaces it.
    tag.eng_span = 1;
    if (is_process_type(logger_type)) {
        tag.eng_zero = -2.5F;
        tag.eng_span = 0.625F;
        tag.eng_units = "bar";
        tag.eng_descriptor = "Pressure";
    }
}

NoLoggersInMemory::NoLoggersInMemory()
{
    // Clears here as well as at the end, so a test does not depend on what ran before it.
    forget_loggers();
}

NoLoggersInMemory::~NoLoggersInMemory()
{
    forget_loggers();
}

} // namespace zento::test
