/*
 * Reads a logger's configuration record by record, and converts the records into a `VT9000_Class`
 * and the downloaded counts into dated values. `read_configuration` talks to the logger and stops
 * at the first failure; the two `make_` functions work on the records alone. It does not fill the
 * dump or the logs, which must be there before readings are made. The readings also need the
 * logger made from the same records, since its graph information picks the channels and its scales
 * are applied to the values. A logger without a set-up is given built-in defaults in place of much
 * that its records say.
 */
#include "app/vt9000/logger_records.h"

#include "app/core/logger_types.h"
#include "app/loggers/channel_scaling.h"
#include "controls/vt9000/ctl_vt9000.h"
#include "controls/vt9000/scaled_value.h"
#include "platform/encodings.h"
#include "platform/failure.h"

namespace zento {
namespace {

using vt9000::ChannelFields;

// Stands for a missing unit; the live monitor also takes this text to mean none.
const QString no_units = QStringLiteral("?");

// Its name and display flag are taken from the records even when the logger has no set-up.
constexpr int external_temperature_channel = 3;
constexpr int channel_that_keeps_its_name_in_nap = 6;
constexpr int last_universal_channel = 8;

struct Levels {
    float high;
    float low;
};

/// The alarm and trigger levels of CH1 to CH8 in a logger without a set-up.
constexpr std::array<Levels, 8> default_levels{
    {{40, -20}, {95, 5}, {60, -20}, {95, 5}, {50, 0}, {50, 0}, {50, 0}, {50, 0}}};
constexpr float default_engineering_high = 100;

QString default_name(int channel)
{
    return "CH" + QString::number(channel);
}

QString name_or_default(const QString& name, int channel)
{
    return name.trimmed().isEmpty() ? default_name(channel) : name.trimmed();
}

QString unit_text(const QString& stored)
{
    // Four 0xFF characters are what an erased unit field reads as. They are not blank, so trimming
    // alone would let them through as a unit.
    const QString erased(4, QChar(0xFF));
    return stored.trimmed().isEmpty() || stored == erased ? no_units : stored.trimmed();
}

/// Older firmware has no state for a new logger, and naps instead.
bool lacks_setup(const Vt9000Records& records)
{
    // A napping logger therefore counts as set up with newer firmware and as not set up with
    // older.
    const bool new_firmware = vt9000::firmware_revision(records.version) >= vt9000::first_mk2_revision;
    return records.state.System_State == (new_firmware ? vt9000::sNEW : vt9000::sNAP);
}

template <typename Channel>
void fill_common(Channel& channel, const ChannelFields& fields, const Vt9000Records& records)
{
    const vt9000::CHANNEL_SETUP& setup = records.setup;
    channel.Channel_ID = fields.number;
    // Taken from the records in both cases, unlike most of what follows.
    channel.Channel_Enabled = setup.*fields.enabled;
    if (lacks_setup(records)) {
        const bool from_setup = fields.number == external_temperature_channel;
        // The table starts at CH1, hence the `- 1`: CH3 gets 60 and -20, for its alarm and its
        // trigger alike. The enabling flags of both are not assigned in this branch and stay as
        // the class sets them.
        channel.Alarm_Hi = channel.Trigger_Hi = default_levels[fields.number - 1].high;
        channel.Alarm_Lo = channel.Trigger_Lo = default_levels[fields.number - 1].low;
        channel.Alarm_Time = 1;
        // Apart from the external temperature channel, only CH1 is on the display by default.
        channel.Visual_On = from_setup ? setup.*fields.on_lcd : fields.number == 1;
        channel.ID_String = from_setup ? (setup.*fields.name).trimmed() : default_name(fields.number);
        return;
    }
    channel.Alarm_Enabled = setup.*fields.alarm_enabled;
    channel.Alarm_Hi = setup.*fields.alarm_hi;
    channel.Alarm_Lo = setup.*fields.alarm_lo;
    channel.Alarm_Time = setup.*fields.alarm_time;
    channel.Trigger_Start_Enabled = setup.*fields.trig_start;
    channel.Trigger_Hi = setup.*fields.trig_hi;
    channel.Trigger_Lo = setup.*fields.trig_lo;
    channel.Visual_On = setup.*fields.on_lcd;
    channel.ID_String = name_or_default(setup.*fields.name, fields.number);
}

UniversalInputClass make_universal_input(const ChannelFields& fields, const Vt9000Records& records)
{
    UniversalInputClass input;
    fill_common(input, fields, records);
    if (lacks_setup(records)) {
        input.ipType = vt9000::RTD;
        input.ipLin = vt9000::RTD_EURO;
        // By default only CH8 has its scaling switched on, though each universal input gets the
        // same upper end and icon.
        input.Scaling_Enabled = fields.number == last_universal_channel;
        input.Eng_Hi = default_engineering_high;
        input.Custom_Icon = vt9000::PERC;
        input.Scaled_Units = no_units;
        return input;
    }

    const vt9000::CHANNEL_SETUP& setup = records.setup;
    // Dereferenced without a test, so this function must be called only for channels that have
    // universal fields, as `make_logger` does.
    const vt9000::UniversalFields& universal = *fields.universal;
    input.ipType = setup.*universal.type;
    input.ipLin = setup.*universal.linearisation;
    input.Scaling_Enabled = setup.*universal.scaling_enabled;
    input.Eng_Hi = setup.*universal.eng_hi;
    input.Eng_Lo = setup.*universal.eng_lo;
    input.Custom_Icon = setup.*universal.scaled_icon;
    input.Scaled_Units = unit_text(setup.*universal.scaled_units);
    // Replaces the name that `fill_common` has just set. Only newer firmware gets this far while
    // napping, because with older firmware a nap means no set-up and has returned above.
    if (records.state.System_State == vt9000::sNAP && fields.number != channel_that_keeps_its_name_in_nap)
        input.ID_String = default_name(fields.number);
    return input;
}

VT9000_Frequency_Class make_frequency(const Vt9000Records& records)
{
    const vt9000::CHANNEL_SETUP defaults{.FREQ_ENG_HI = default_engineering_high};
    const vt9000::CHANNEL_SETUP& setup = lacks_setup(records) ? defaults : records.setup;
    return {.Channel_ID = frequency_channel,
            .Channel_Enabled = records.setup.FREQUENCY_ENABLED,
            .ID_String = name_or_default(setup.FREQUENCY_STRING, frequency_channel),
            .Scaling_Enabled = setup.FREQUENCY_SCALING_ENABLED,
            .Eng_Hi = setup.FREQ_ENG_HI,
            .Eng_Lo = setup.FREQ_ENG_LO,
            .Scaled_Units = unit_text(setup.FREQ_SCALED_UNITS)};
}

int alarm_flags(const vt9000::ALARM_STATUS& alarms)
{
    int flags = 0;
    for (std::size_t channel = 0; channel < alarms.status.size(); ++channel)
        flags |= (alarms.status[channel] == vt9000::aSET) << channel;
    return flags;
}

VT9000_Log_Params_Class make_log_params(const Vt9000Records& records)
{
    // Ten seconds times six makes one stored reading a minute. Only these three rates are replaced
    // for a logger without a set-up; the other parameters are still the logger's own.
    const vt9000::LOG_PARAMETERS_MK2 defaults{.sample_rate = 10, .STORE_MULTIPLIER = 6, .CYCLE_DISPLAY = 8};
    const vt9000::LOG_PARAMETERS_MK2& parameters = records.parameters;
    const vt9000::LOG_PARAMETERS_MK2& rates = lacks_setup(records) ? defaults : parameters;
    const vt9000::THIS_LOG& state = records.state;
    // A running logger may have taken another reading between the first look at its state and the dump.
    const bool downloaded = records.dump.DOWNLOADED_LOG_SIZE > 0;
    return {.Sample_Rate = rates.sample_rate,
            .log_type = parameters.MAX_MIN,
            .Issued_Time_Stamp = state.ISSUED_TIME,
            .Delayed_Start = parameters.DELAYED_START,
            .StoreMultiplier = rates.STORE_MULTIPLIER,
            .ScanRate = rates.CYCLE_DISPLAY,
            .LogSizeinReadings = parameters.LOG_SIZE_IN_READINGS,
            .LoggerFull = state.LOGGERFULL,
            .ParameterCount = state.PARAMCOUNT,
            .MaxReadings = state.MaxReadings,
            .PositionofOldestData = state.Position_of_Oldest_Reading,
            .Readings = records.dump.DOWNLOADED_LOG_SIZE,
            .Start_Time_Stamp = state.STARTTIME,
            .Last_reading_Time_Stamp = downloaded ? records.dump.LASTREADING_TIMEDATE : state.LASTREADINGTIMEDATE,
            .System_State = state.System_State,
            .FIFO_Memory = parameters.FIFO_MEMORY,
            .Magnetic_Start = parameters.MAGNETIC_START,
            .Digital_Start = parameters.DIGITAL_START,
            .Alarm_Flags = alarm_flags(records.alarms),
            .WhenFullStopReading = parameters.WHEN_FULL_STOP_READING};
}

void fill_hardware(VT9000_Class& logger, const vt9000::VT9000_SYS_INFORMATION& system)
{
    logger.BatteryDate = system.BATTERY_DATE;
    logger.Low_Battery = system.BAT_LOW;
    logger.OnBoardADC_Fitted = system.UNIV_1_2_PRESENT;
    // The expansion converter counts as fitted only when the first pair of inputs is present as
    // well.
    logger.ExpansionADC_Fitted = system.UNIV_1_2_PRESENT && system.UNIV_3_4_PRESENT;
    logger.LCD_Fitted = system.LCD_FITTED;
    logger.OnBoardRH_Fitted = system.SEN_SENSOR_INT_PRESENT;
    logger.OnBoard_Eeprom_Fitted = system.ONBOARD_EEPROM_PRESENT;
    logger.Expansion_Eeprom_Fitted = system.EXPANSION_EEPROM_PRESENT;
    logger.bad_cal = system.BAD_CALIBRATION;
}

std::vector<float> channel_values(const Vt9000Records& records, const VT9000_Class& logger, int channel)
{
    const std::vector<int>& words = records.logs.*vt9000::log_arrays[channel - 1];
    // The values are matched to the reading dates by position, so a channel with more or fewer
    // words than the dump reports cannot be used. An enabled channel that left no log ends here
    // too, unless the dump is empty.
    if (std::ssize(words) != records.dump.DOWNLOADED_LOG_SIZE)
        throw Failure(vt9000::FT_OTHER_ERROR, "Download", "The log does not match the logger's channel set-up");

    const std::optional<EngineeringScale> scale = engineering_scale(logger, channel);
    std::vector<float> values;
    values.reserve(words.size());
    // The counts of an input type without a range are kept as they came: they stand for nothing that can be drawn.
    const bool counts_only = !has_known_input_type(logger, channel);
    for (const int word : words) {
        auto value = static_cast<float>(word);
        // Frequency words are already plain numbers and skip the conversion from counts, but an
        // engineering scale is still applied to them below.
        if (channel != frequency_channel && !counts_only) {
            const ChannelFields& fields = vt9000::channel_fields[channel - 1];
            value = vt9000::ScaledIntegerToSingle(word, fields.input_type(records.setup),
                                                  fields.linearisation(records.setup));
        }
        values.push_back(scale && !counts_only ? Scale_Electrical_To_Engineering(*scale, value) : value);
    }
    return values;
}

} // namespace

DeviceStatus read_configuration(vt9000::ctlVT9000& control, Vt9000Records& r, const std::function<void(int)>& progress)
{
    using Control = vt9000::ctlVT9000;
    DeviceStatus status;
    const auto read_text = [&](auto command, QString& text) {
        QByteArray bytes;
        status = (control.*command)(r.serial, bytes);
        // The text is replaced only after a successful read, so a failure leaves what the caller
        // had there.
        if (status)
            text = from_windows_1252(bytes);
        return status.ok();
    };
    const auto step = [&](DeviceStatus result, int percent) {
        // The command has already run by the time its result is passed in, so the percentage is
        // reported after the exchange, whether or not it succeeded.
        status = std::move(result);
        progress(percent);
        return status.ok();
    };

    // The chain stops at the first false, so no later command is sent and `status` still holds the
    // failure. Records read up to then stay filled in.
    const bool described = read_text(&Control::Command_IDENTIFY, r.identity) &&
                           read_text(&Control::Command_Software_Version, r.version) &&
                           step(control.Command_READ_CHANNEL_SETUP(r.serial, r.setup), 10) &&
                           step(control.Command_READ_LOG_PARAMETERS(r.serial, r.parameters), 20) &&
                           step(control.Command_READ_ALARM_STATUS(r.serial, r.alarms), 30) &&
                           step(control.Command_READ_THIS_LOG_INFO(r.serial, r.state), 40) &&
                           step(control.Command_READ_SYS_INFO(r.serial, r.system), 50) &&
                           step(control.Command_READ_USER_CAL(r.serial, r.user_calibration), 60) &&
                           step(control.Command_READ_UNIVERSAL_CAL(r.serial, r.factory_calibration), 70);
    if (!described)
        return status;
    // A new logger's manifests are not read and progress jumps to the end. An unused logger with
    // older firmware is napping, not new, so its manifests are read like any other's.
    if (r.state.System_State == vt9000::sNEW)
        progress(100);
    else if (step(control.Command_READ_USER_MANIFEST_TEXT(r.serial, r.user_manifest), 80))
        step(control.Command_READ_OWNER_MANIFEST_TEXT(r.serial, r.owner_manifest), 100);
    return status;
}

VT9000_Class make_logger(const Vt9000Records& records, DayNumber now)
{
    VT9000_Class logger;
    logger.logger_type = TYPE_VT9000;
    logger.Serial_No = records.serial;
    logger.TypeString = records.identity.trimmed();
    logger.SoftwareVersion = records.version.trimmed();
    logger.Date_Of_Manufacture = now;
    logger.Date_Of_Calibration = records.factory_calibration.DATE_OF_CAL;
    logger.TEMPERATURE_UNITS = records.setup.TEMPERATURE_UNITS;
    logger.Location = records.parameters.LOCATION_STRING;
    logger.UserManifestText = records.user_manifest;
    logger.OwnerManifestText = records.owner_manifest;
    logger.dB_Supports_Horizontal_Lines = true;
    fill_hardware(logger, records.system);

    for (const ChannelFields& fields : vt9000::channel_fields) {
        // The two kinds live in separate arrays: universal inputs are counted from the first
        // universal channel, the others from CH1.
        if (fields.universal)
            logger.Universal_Input[fields.number - first_universal_channel] = make_universal_input(fields, records);
        else
            fill_common(logger.Temp_Hum_Input[fields.number - 1], fields, records);
    }
    logger.Frequency = make_frequency(records);
    for (std::size_t i = 0; i < logger.USER_CALIBRATION.size(); ++i)
        logger.USER_CALIBRATION[i] = {records.user_calibration.GAIN[i], records.user_calibration.Offset[i]};
    logger.Log_Params = make_log_params(records);
    // Comes last, as it works on the logger filled in above. `make_readings` relies on the
    // resulting `Graph_Info`.
    build_graph_info(logger);
    return logger;
}

DEVICE_READINGS make_readings(const Vt9000Records& records, const VT9000_Class& logger)
{
    DEVICE_READINGS readings{.serial_no = records.serial};
    const int count = records.dump.DOWNLOADED_LOG_SIZE;
    // With nothing downloaded, only the serial number is filled in and the logs are not looked at.
    if (count == 0)
        return readings;

    // Converted before multiplying, so that a long sample rate times a large multiplier cannot
    // overflow an integer.
    const double spacing = static_cast<double>(records.parameters.sample_rate) * records.parameters.STORE_MULTIPLIER;
    readings.reading_dates.reserve(count);
    // Counts back from the last reading and yields the oldest first. Three readings 60 seconds
    // apart are dated 120, 60 and 0 seconds before the last one.
    for (int age = count - 1; age >= 0; --age)
        readings.reading_dates.push_back(add_seconds(records.dump.LASTREADING_TIMEDATE, -age * spacing));
    for (int channel = 1; channel <= max_channels; ++channel) {
        // Channels that are not drawn keep an empty list, and their words are not checked against
        // the dump.
        if (logger.Graph_Info[channel - 1].ShowOnGraph)
            readings.channel_values[channel - 1] = channel_values(records, logger, channel);
    }
    return readings;
}

} // namespace zento
