#include "controls/mk3_tag/encodings.h"
#include "controls/mk3_tag/frame.h"
#include "controls/mk3_tag/mk3_tag.h"
#include "platform/bytes.h"

#include <algorithm>

namespace zento::mk3 {
namespace {

constexpr int identity_length = 20;
constexpr int firmware_length = 10;
constexpr int date_length = 4;

constexpr int slowest_led_rate = 600;
constexpr int shortest_sample_period = 2;
constexpr int fallback_sample_period = 60;

template <typename Record>
constexpr int block_length = 0;
template <>
constexpr int block_length<TAG_RUNTIME_DATA> = 40;
template <>
constexpr int block_length<TAG_FACTORY> = 6;
template <>
constexpr int block_length<TAG_CALIBRATION> = 14;
template <>
constexpr int block_length<TAG_SYSTEM> = 6;
template <>
constexpr int block_length<TAG_START> = 18;
template <>
constexpr int block_length<TAG_ALARM> = 10;
template <>
constexpr int block_length<TAG_CONFIG> = 22;

void decode(const QByteArray& block, TAG_RUNTIME_DATA& run)
{
    run.pv = Convert_Reply_Bytes_To_Single(0, block);
    run.raw_adc_count = Convert_Reply_Bytes_To_Single(4, block);
    run.manifest_set = block[8] == 1;
    run.magnet_applied = block[9] == 1;
    run.logger_full = block[10] == 1;
    run.reading_to_store = block[11] == 1;
    run.calibration_good = block[12] == 1;
    run.passcode_set = block[13] == 1;
    run.factory_data_set = block[14] == 1;
    run.elasped_periods_to_next_sample = Convert_Reply_Bytes_To_Long(16, block);
    run.period_since_last_issue = Convert_Reply_Bytes_To_Long(20, block);
    run.real_start_time = Convert_Reply_Bytes_To_Long(24, block);
    run.scaled_int_reading_to_store = read_u16_le(block, 28);
    run.number_of_readings_taken = read_u16_le(block, 30);
    run.start_type = VT45x_Mk3_START_LOGGING_TYPES(read_u8(block, 32));
    run.level_states = level_states_enum(read_u8(block, 33));
    run.temp_log_checksum = read_u8(block, 34);
    run.reader_log_count = read_u8(block, 35);
    run.address_of_first_sample = Convert_Reply_Bytes_To_Long(36, block);
}

void decode(const QByteArray& block, TAG_FACTORY& factory)
{
    factory.Serial = Convert_Reply_Bytes_To_Long(0, block);
    factory.DOM = Convert_Reply_Bytes_To_Date(0, block);
    factory.Device_Type = TAG_DEVICE_TYPE(read_u8(block, 4));
    factory.HS = block[5] != 0;
}

void decode(const QByteArray& block, TAG_CALIBRATION& calibration)
{
    calibration.Offset = Convert_Reply_Bytes_To_Single(0, block);
    calibration.Gain = Convert_Reply_Bytes_To_Single(4, block);
    calibration.Date = Convert_Reply_Bytes_To_Date(8, block);
    calibration.checksum = read_u8(block, 12);
}

void decode(const QByteArray& block, TAG_SYSTEM& system)
{
    system.RTC_secs = Convert_Reply_Bytes_To_Long(0, block);
    system.system_state = VT45x_Mk3_SYSTEM_STATES(read_u8(block, 4));
    system.low_battery = block[5] != 0;
}

void decode(const QByteArray& block, TAG_START& start)
{
    start.start_time = Convert_Reply_Bytes_To_Date(0, block);
    start.delayed_start_period = Convert_Reply_Bytes_To_Long(4, block);
    start.high_level_setpoint = Convert_Reply_Bytes_To_Single(8, block);
    start.low_level_setpoint = Convert_Reply_Bytes_To_Single(12, block);
    start.magnetic_start = block[16] != 0;
    start.level_start = block[17] != 0;
}

void decode(const QByteArray& block, TAG_ALARM& alarm)
{
    alarm.alarm_flags = read_u8(block, 0);
    alarm.LED_setting = read_u8(block, 1);
    alarm.high_alarm_count = read_u16_le(block, 2);
    alarm.low_alarm_count = read_u16_le(block, 4);
    alarm.LED_mark_count = read_u8(block, 6);
    alarm.bounds_error_count = read_u16_le(block, 8);
}

void decode(const QByteArray& block, TAG_CONFIG& config)
{
    config.high_alarm_setpoint = Convert_Reply_Bytes_To_Single(0, block);
    config.low_alarm_setpoint = Convert_Reply_Bytes_To_Single(4, block);
    config.high_alarm_period = read_u8(block, 8);
    config.low_alarm_period = read_u8(block, 9);
    config.log_size = read_u16_le(block, 10);
    config.Tag_Number = Convert_Reply_Bytes_To_Long(12, block);
    config.sample_period = Convert_Reply_Bytes_To_Long(16, block);
    config.LED_flash_rate = read_u16_le(block, 20);
}

QByteArray encode(const TAG_CONFIG& config)
{
    const QString source = "Command Set Config";
    if (config.LED_flash_rate < 0)
        raise_overflow(source);
    QByteArray block;
    block += Convert_Single_To_Frame_Bytes(config.high_alarm_setpoint, source);
    block += Convert_Single_To_Frame_Bytes(config.low_alarm_setpoint, source);
    block += char(config.high_alarm_period);
    block += char(config.low_alarm_period);
    block += u16_le(std::uint16_t(config.log_size));
    block += Convert_Long_To_Frame_Bytes(config.Tag_Number);
    block += Convert_Long_To_Frame_Bytes(config.sample_period);
    block += u16_le(std::uint16_t(config.LED_flash_rate));
    return block;
}

QByteArray encode(const TAG_START& start)
{
    const QString source = "Command Start Logging with data";
    QByteArray block;
    block += Convert_Date_To_Frame_Bytes(start.start_time);
    block += Convert_Long_To_Frame_Bytes(start.delayed_start_period);
    block += Convert_Single_To_Frame_Bytes(start.high_level_setpoint, source);
    block += Convert_Single_To_Frame_Bytes(start.low_level_setpoint, source);
    block += char(start.magnetic_start);
    block += char(start.level_start);
    return block;
}

} // namespace

template <typename Record>
DeviceStatus VT45xMk3Tag::read_record(VT45x_MK3_Commands command, Record& record)
{
    DeviceStatus status = send_read(command, block_length<Record>);
    if (status)
        decode(reply(), record);
    return status;
}

DeviceStatus VT45xMk3Tag::read_into_buffer(VT45x_MK3_Commands command, int length, VT45x_MK3_Commands expected,
                                           QByteArray& buf)
{
    const QByteArray data = buf.mid(1);
    buf = data;
    if (Build_Mk3_Command_Frame(command, buf) != ALL_OK)
        buf = QByteArray(1, '\0');
    DeviceStatus status = send_read(command, length, data, expected);
    if (status)
        buf = reply();
    return status;
}

DeviceStatus VT45xMk3Tag::Command_Stop_Logging(std::int32_t passcode)
{
    return send_set(STOP_LOGGING_WITH_PASSCODE, Convert_Long_To_Frame_Bytes(passcode));
}

DeviceStatus VT45xMk3Tag::Command_Start_Logging_with_data(const TAG_START& nStart, std::int32_t passcode)
{
    return send_set(START_LOGGING_WITH_DATA, Convert_Long_To_Frame_Bytes(passcode) + encode(nStart));
}

DeviceStatus VT45xMk3Tag::Command_Set_Config(TAG_CONFIG& nConfig)
{
    nConfig.LED_flash_rate = std::min(nConfig.LED_flash_rate, slowest_led_rate);
    if (nConfig.sample_period < shortest_sample_period)
        nConfig.sample_period = fallback_sample_period;
    nConfig.sample_period = std::min(nConfig.sample_period, seconds_per_day);
    nConfig.log_size = std::clamp(nConfig.log_size, smallest_log_size, largest_log_size);
    return send_set(SET_CONFIG_DATA, encode(nConfig));
}

DeviceStatus VT45xMk3Tag::Command_Identify(QByteArray& buf)
{
    return read_into_buffer(IDENTIFY, identity_length, UNIT_ID, buf);
}

DeviceStatus VT45xMk3Tag::Command_Read_Firmware_Version(QByteArray& buf)
{
    return read_into_buffer(READ_FIRMWARE_VERSION, firmware_length, TAG_DATA, buf);
}

DeviceStatus VT45xMk3Tag::Command_Read_System_Data(TAG_SYSTEM& nSys)
{
    nSys = {};
    return read_record(READ_SYSTEM_DATA, nSys);
}

DeviceStatus VT45xMk3Tag::Command_Read_Date_Of_First_Use(DayNumber& nFirst)
{
    DeviceStatus status = send_read(READ_DATE_OF_FIRST_USE, date_length);
    if (status)
        nFirst = Convert_Reply_Bytes_To_Date(0, reply());
    return status;
}

DeviceStatus VT45xMk3Tag::Command_Read_Factory(TAG_FACTORY& nFactory)
{
    nFactory = {.Serial = nFactory.Serial};
    return read_record(READ_FACTORY_DATA, nFactory);
}

DeviceStatus VT45xMk3Tag::Command_Read_Runtime_Data(TAG_RUNTIME_DATA& nRun)
{
    nRun = {.address_of_first_sample = nRun.address_of_first_sample};
    return read_record(READ_RUNTIME, nRun);
}

DeviceStatus VT45xMk3Tag::Command_Read_Back_Start(TAG_START& nStart)
{
    nStart = {};
    return read_record(READ_BACK_START_DATA, nStart);
}

DeviceStatus VT45xMk3Tag::Command_Read_Alarms(TAG_ALARM& nAlarm)
{
    nAlarm = {};
    return read_record(READ_ALARM_STATUS, nAlarm);
}

DeviceStatus VT45xMk3Tag::Command_Read_Config(TAG_CONFIG& nConfig)
{
    nConfig = {};
    return read_record(READ_CONFIG_DATA, nConfig);
}

DeviceStatus VT45xMk3Tag::Command_Read_Calibration(TAG_CALIBRATION& nCal)
{
    nCal = {};
    return read_record(READ_CALIBRATION, nCal);
}

} // namespace zento::mk3
