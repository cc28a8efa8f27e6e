/*
 * Sends the logger's status commands and unpacks the replies into records. A command settles the
 * reply size first, where needed by firmware revision, then reads that many bytes over link_ and
 * hands the reply to take, which picks the decode overload by the record's type. The overloads
 * walk the reply from front to back, so the order of the fields in their lists is the layout of
 * the reply and must not be changed for tidiness. The size constants and the overloads describe
 * the same bytes and have to change together.
 */
#include "controls/vt9000/ctl_vt9000.h"

#include "controls/vt9000/block.h"
#include "controls/vt9000/link.h"
#include "platform/numbers.h"

namespace zento::vt9000 {
namespace {

constexpr int first_revision_with_third_counts = 24;
// Eight integers (32 bytes), twelve measured values (48), twelve words (24), one integer (4) and
// nine words (18) make 126.
constexpr int runtime_size = 126;
constexpr int runtime_size_with_third_counts = 142;

constexpr int first_revision_with_power_up_times = 22;
// Nine words of two bytes make 18; the four power-up words bring it to 26.
constexpr int time_info_size = 18;
constexpr int time_info_size_with_power_up = 26;

constexpr int averages_size = 38;
constexpr int alarm_status_size = 16;
constexpr int system_information_size = 24;

// Takes the reader by reference, so that the caller goes on reading where the list ended.
void read_integers(BlockReader& block, std::initializer_list<int*> fields)
{
    for (int* field : fields)
        block.integer(*field);
}

void read_words(BlockReader& block, std::initializer_list<int*> fields)
{
    for (int* field : fields)
        block.word(*field);
}

void decode(BlockReader block, RUNTIME_PARAMETERS_TYPE& r, bool third_counts)
{
    read_integers(block, {&r.UNIV_1_COUNT_A, &r.UNIV_1_COUNT_B, &r.UNIV_2_COUNT_A, &r.UNIV_2_COUNT_B, &r.UNIV_3_COUNT_A,
                          &r.UNIV_3_COUNT_B, &r.UNIV_4_COUNT_A, &r.UNIV_4_COUNT_B});
    for (float* field : {&r.UNIV_1_ELECT, &r.UNIV_2_ELECT, &r.UNIV_3_ELECT, &r.UNIV_4_ELECT, &r.UNIV_1_PV, &r.UNIV_2_PV,
                         &r.UNIV_3_PV, &r.UNIV_4_PV, &r.INTERNAL_TEMP, &r.EXTERNAL_TEMP, &r.INT_RH, &r.EXT_RH})
        block.measured(*field);
    read_words(block, {&r.FREQUENCY, &r.INT_HUM_COUNT, &r.EXT_HUM_COUNT, &r.EXT_TEMP_COUNT});
    read_words(block, {&r.UNIV_1_SCALED_INTEGER, &r.UNIV_2_SCALED_INTEGER, &r.UNIV_3_SCALED_INTEGER,
                       &r.UNIV_4_SCALED_INTEGER, &r.INT_TEMP_SCALED_INTEGER, &r.INT_RH_SCALED_INTEGER,
                       &r.EXT_TEMP_SCALED_INTEGER, &r.EXT_RH_SCALED_INTEGER});
    block.integer(r.FREQUENCY_TOTAL);
    read_words(block,
               {&r.MAX_MIN_INT_TEMP, &r.MAX_MIN_INT_RH, &r.MAX_MIN_EXT_TEMP, &r.MAX_MIN_EXT_RH, &r.MAX_MIN_UNIV_1,
                &r.MAX_MIN_UNIV_2, &r.MAX_MIN_UNIV_3, &r.MAX_MIN_UNIV_4, &r.MAX_MIN_FREQUENCY});
    // The shorter reply ends here. The four COUNT_C fields then keep the values that the caller's
    // record already had.
    if (!third_counts)
        return;
    for (int* field : {&r.UNIV_1_COUNT_C, &r.UNIV_2_COUNT_C, &r.UNIV_3_COUNT_C, &r.UNIV_4_COUNT_C}) {
        block.word(*field);
        // A third count fills four bytes, of which the first two are read. Four of them add 16 to
        // the 126 bytes before, hence 142.
        block.skip(2);
    }
}

void decode(BlockReader block, SYS_TIME_INFORMATION& t, bool power_up_times)
{
    read_words(block, {&t.UNIV_ADC1_START, &t.UNIV_ADC2_START, &t.UNIV_ADC1_COMPLETE, &t.UNIV_ADC2_COMPLETE,
                       &t.SENSIRION_START, &t.SENSIRION_COMPLETE, &t.ALL_READINGS_COMPLETE, &t.INTERNAL_ADC_START,
                       &t.INTERNAL_ADC_COMPLETE});
    // Without the flag the last four fields are left as they were, since the 18-byte reply has
    // been used up.
    if (power_up_times)
        read_words(block,
                   {&t.ADC1_POWER_UP_DONE, &t.ADC2_POWER_UP_DONE, &t.ADC1_CHANGE_TO_UNIV_6, &t.ADC2_CHANGE_TO_UNIV_8});
}

void decode(BlockReader block, AVERAGES& a)
{
    read_integers(block, {&a.UNIV_1, &a.UNIV_2, &a.UNIV_3, &a.UNIV_4, &a.INT_TEMP, &a.INT_RH, &a.EXT_TEMP, &a.EXT_RH,
                          &a.FREQUENCY});
    // Nine integers and this byte take up 37 of the 38 bytes; the last one is not read.
    block.byte(a.COUNTER);
}

void decode(BlockReader block, ALARM_STATUS& alarms)
{
    // The eight states come first and the eight counts after them, not in pairs by channel.
    for (ALARMS& status : alarms.status)
        block.byte(status);
    for (std::uint8_t& count : alarms.counts)
        block.byte(count);
}

void decode(BlockReader block, VT9000_SYS_INFORMATION& s)
{
    for (bool* field :
         {&s.BAT_LOW, &s.EXTERNALLY_POWERED, &s.UNIV_1_2_PRESENT, &s.UNIV_3_4_PRESENT, &s.SEN_SENSOR_INT_PRESENT,
          &s.SEN_SENSOR_EXT_PRESENT, &s.ONBOARD_EEPROM_PRESENT, &s.EXPANSION_EEPROM_PRESENT})
        block.flag(*field);
    read_integers(block, {&s.LOG_MEM_RANGE_LO, &s.LOG_MEM_RANGE_HI});
    block.flag(s.LCD_FITTED);
    // Steps over one byte between the two fields; without this the battery date and the
    // calibration flag would be read one byte early.
    block.skip(1);
    block.time(s.BATTERY_DATE);
    block.flag(s.BAD_CALIBRATION);
}

// Decodes only a reply that arrived well, so after a failed read the record still holds what it
// held before. The layout arguments pass on the flag that some overloads need to know how long the
// reply is.
template <typename Record, typename... Layout>
DeviceStatus take(const Reply& reply, Record& record, Layout... layout)
{
    if (reply.status.ok())
        decode(BlockReader(reply.data), record, layout...);
    return reply.status;
}

// Expects a channel number from 1 to frequency_channel; the caller checks it.
double channel_value(const RUNTIME_PARAMETERS_TYPE& runtime, int number)
{
    // Has to come before the lookups below, because live_values ends at CH8 and has no entry for
    // the frequency.
    if (number == frequency_channel)
        return runtime.FREQUENCY;

    const ChannelFields& channel = channel_fields[number - 1];
    const double value = runtime.*live_values[number - 1];
    if (channel.universal)
        return value;
    // Humidity is rounded with 2 and the other built-in channels with 3, while universal inputs
    // were returned above unrounded.
    return round_half_even(value, channel.input_type({}) == HUMIDITY ? 2 : 3);
}

} // namespace

DeviceStatus ctlVT9000::Command_READ_RUNTIME_PARAMETERS(const QString& dSerial, RUNTIME_PARAMETERS_TYPE& runtime,
                                                        QString FirmwareRef)
{
    // The revision decides how many bytes to ask for, so it must be known before the read. A
    // caller that passes the reference spares the logger this extra query.
    if (FirmwareRef.isEmpty() || FirmwareRef == "NOT_SET") {
        if (DeviceStatus status = getFirmwareReferenceCode(dSerial, FirmwareRef); !status)
            return status;
    }
    const bool third_counts = firmware_revision(FirmwareRef) >= first_revision_with_third_counts;
    const int size = third_counts ? runtime_size_with_third_counts : runtime_size;
    return take(link_->read(dSerial, cREAD_UNFILTERED_RUNTIME_PARAMETERS, size), runtime, third_counts);
}

DeviceStatus ctlVT9000::Command_Read_Channel_using_Index(const QString& dSerial, int nIndex, double& nValue)
{
    // Cleared first, so that the caller finds zero after a refused index or a failed read.
    nValue = 0;
    if (nIndex < 1 || nIndex > frequency_channel)
        return link_->fail(FT_OTHER_ERROR, QString("there is no channel %1").arg(nIndex)).worded("index out of range");
    // One channel costs a read of the whole runtime block, so a caller that wants several does
    // better to read the block once.
    RUNTIME_PARAMETERS_TYPE runtime;
    if (DeviceStatus status = Command_READ_RUNTIME_PARAMETERS(dSerial, runtime); !status)
        return status;
    nValue = channel_value(runtime, nIndex);
    return DeviceStatus::success();
}

DeviceStatus ctlVT9000::Command_READ_SYS_TIME_INFO(const QString& dSerial, SYS_TIME_INFORMATION& SysTime)
{
    QString reference;
    if (getFirmwareReferenceCode(dSerial, reference) && reference.isEmpty())
        return link_->fail(VT9000_UNEXPECTED_REPLY, "the logger's version text holds no firmware reference");
    // Revision 21 is asked for 18 bytes and revision 22 for 26.
    const bool power_up_times = firmware_revision(reference) >= first_revision_with_power_up_times;
    const int size = power_up_times ? time_info_size_with_power_up : time_info_size;
    return take(link_->read(dSerial, cREAD_SYS_TIME_INFO, size, Pace::Quick), SysTime, power_up_times);
}

DeviceStatus ctlVT9000::Command_READ_AVERAGES(const QString& dSerial, AVERAGES& Ave)
{
    return take(link_->read(dSerial, cREAD_AVERAGES, averages_size), Ave);
}

DeviceStatus ctlVT9000::Command_READ_ALARM_STATUS(const QString& dSerial, ALARM_STATUS& Alarm)
{
    return take(link_->read(dSerial, cREAD_ALARM_STATUS, alarm_status_size), Alarm);
}

DeviceStatus ctlVT9000::Command_READ_SYS_INFO(const QString& dSerial, VT9000_SYS_INFORMATION& sysInfo)
{
    return take(link_->read(dSerial, cREAD_SYS_INFO, system_information_size), sysInfo);
}

} // namespace zento::vt9000
