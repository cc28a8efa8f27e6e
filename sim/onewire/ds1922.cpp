/*
 * Simulates a temperature and humidity logger whose registers, counters and log sit in memory at
 * the addresses below, where commands, readings and the clock work on them directly. run_mission()
 * and the start command both go through start(), which marks a mission as running and schedules
 * its first reading. take_reading() then codes, checks and logs one sample at a time through
 * store(). A start command needs a clear() before it, because start() takes away the flag that
 * permits one.
 */
#include "sim/onewire/ds1922.h"

#include <algorithm>
#include <cmath>

namespace zento::sim {
namespace {

constexpr int rtc = 0x200;
constexpr int sample_rate = 0x206;
constexpr int thresholds = 0x208;
constexpr int temperature_alarm_enable = 0x210;
constexpr int humidity_alarm_enable = 0x211;
constexpr int rtc_control = 0x212;
constexpr int mission_control = 0x213;
constexpr int alarm_status = 0x214;
constexpr int general_status = 0x215;
constexpr int delay = 0x216;
constexpr int stamp = 0x219;
constexpr int mission_counter = 0x220;
constexpr int device_counter = 0x223;
constexpr int configuration = 0x226;
constexpr int factory_points = 0x240;
constexpr int log_size = 8192;
constexpr int password_size = 8;

enum RtcControl { EOSC = 0x01, EHSS = 0x02 };
enum MissionControl { ETL = 0x01, EHL = 0x02, TLFS = 0x04, HLFS = 0x08, RO = 0x10, SUTA = 0x20 };
enum GeneralStatus { MIP = 0x02, MEMCLR = 0x08, WFTA = 0x10 };

// Rounds the count, clamps it to that many bits and moves it to the top of a 16-bit word, high
// byte first. A DS1922L at 20 degrees gives (20 + 41) * 16 = 976, then 976 << 5 = 0x7A00, so the
// high byte alone counts half degrees.
QByteArray left_aligned(double count, int bits)
{
    const long word = std::clamp(std::lround(count), 0L, (1L << bits) - 1) << (16 - bits);
    return QByteArray() + char(word >> 8) + char(word);
}

QByteArray coded_humidity(double percent)
{
    return left_aligned((percent * 0.0307 + 0.958) * 4096 / 5.02, 12);
}

/// A conversion's bits below its resolution are undefined; these are never 0.
QByteArray with_undefined_bits(QByteArray result, int bits)
{
    result[1] = char(result[1] | ((1 << (16 - bits)) - 1));
    return result;
}

} // namespace

Ds1922::Ds1922(Kind kind, std::uint64_t serial_number) : Button(0x41, serial_number, log + log_size)
{
    // The kind goes in first, since coded_temperature() reads it for the factory points below.
    at(configuration) = kind;
    at(sample_rate) = 1;
    poke(factory_points, coded_temperature(20).repeated(2) + coded_temperature(40).repeated(2) +
                             coded_humidity(20).repeated(2) + coded_humidity(60).repeated(2) +
                             coded_humidity(90).repeated(2));
}

QByteArray Ds1922::coded_temperature(double degrees) const
{
    const int bottom = at(configuration) >= DS1922E ? 14 : at(configuration) == DS1922T ? -1 : -41;
    return left_aligned((degrees - bottom) * 16, 11);
}

void Ds1922::run_mission(const ButtonMission& mission)
{
    clear();
    const bool in_seconds = mission.interval_seconds < 0x4000;
    // The field holds 14 bits, so from 16384 s on the interval is kept in whole minutes and the
    // rest is cut off: 16400 s becomes 273 minutes, or 16380 s.
    set_number(sample_rate, 2, mission.interval_seconds / (in_seconds ? 1 : seconds_per_minute));
    poke(thresholds, coded_temperature(mission.low_alarm).first(1) + coded_temperature(mission.high_alarm).first(1) +
                         coded_humidity(20).first(1) + coded_humidity(80).first(1));
    at(temperature_alarm_enable) = 3;
    at(humidity_alarm_enable) = mission.humidity ? 3 : 0;
    at(rtc_control) = EOSC | (in_seconds ? EHSS : 0);
    at(mission_control) = (mission.temperature ? ETL : 0) | (mission.humidity ? EHL : 0) |
                          (mission.high_resolution ? TLFS | HLFS : 0) | (mission.rollover ? RO : 0) |
                          (mission.start_on_alarm ? SUTA : 0);
    start();
    // The offset is negative and so lies in the past: 5 readings 600 s apart give -2400 s.
    // interval_seconds() reads the registers set above, so it has to come after them.
    schedule_first_reading(-(mission.readings - 1.0) * interval_seconds());
}

void Ds1922::command_received(const QByteArray& command)
{
    if (scratchpad_command(command))
        return;

    const qsizetype size = command.size() - password_size;
    if (command[0] == '\x69' && size == 3) {
        read_with_crc(command.first(size));
    } else if (command[0] == '\x99' && size == 4) {
        // While a mission runs, a copy to the registers or beyond is refused. The conditional
        // covers both tests, so a copy also needs an end offset at the last byte of a page.
        const bool locked = mission_runs() && address_in(command) >= registers;
        locked || command[3] != page_size - 1 ? answer({}) : copy_scratchpad(command.first(size));
    } else if (command[0] == '\x33' && size == 2) {
        // A mission stopped before its alarm came still shows that it waited for one.
        at(general_status) &= ~MIP;
    } else if (command[0] == '\x96' && size == 2 && !mission_runs()) {
        clear();
    } else if (command[0] == '\xCC' && size == 2 && (at(general_status) & MEMCLR)) {
        // start() drops MEMCLR, so a second start needs another clear first.
        start();
    }
}

bool Ds1922::mission_runs() const
{
    return at(general_status) & MIP;
}

int Ds1922::interval_seconds() const
{
    // A rate of 0 counts as 1, so the interval is never zero.
    return std::max(number(sample_rate, 2) & 0x3FFF, 1) * (at(rtc_control) & EHSS ? 1 : seconds_per_minute);
}

void Ds1922::clear()
{
    // This range runs from the stamp through the mission counter. The device counter behind it
    // lives on across missions.
    poke(stamp, QByteArray(device_counter - stamp, '\0'));
    at(alarm_status) = 0;
    // Only an alarm ends the wait for one.
    at(general_status) = MEMCLR | (at(general_status) & WFTA);
}

void Ds1922::start()
{
    at(general_status) = MIP | (at(general_status) & WFTA) | (at(mission_control) & SUTA ? WFTA : 0);
    schedule_first_reading(double(number(delay, 3)) * seconds_per_minute);
}

void Ds1922::write_registers(int address, const QByteArray& bytes)
{
    // Bytes for the status, the stamp, the counters and the configuration are skipped, but the
    // address still advances past them, so the rest land where they belong.
    for (const char byte : bytes) {
        if (address < alarm_status || (address >= delay && address < stamp))
            at(address) = std::uint8_t(byte);
        ++address;
    }
    set_chip_time(day_number(QDate(2000 + bcd(rtc + 5), bcd(rtc + 4), bcd(rtc + 3)),
                             QTime(bcd(rtc + 2), bcd(rtc + 1), bcd(rtc))));
}

void Ds1922::take_reading(DayNumber moment)
{
    // With start upon alarm, the reading that trips it is logged first and not counted. Without it, the chip logs
    // whatever its flag of waiting says, which an earlier mission may have left.
    const bool waits = (at(mission_control) & SUTA) && (at(general_status) & WFTA);
    const int count = number(mission_counter, 3);
    // With SUTA, the tripping reading takes index 0 and leaves the count at 0, so the next one
    // goes to index 1 and raises the count to 1.
    const int index = waits ? 0 : count + (at(mission_control) & SUTA ? 1 : 0);
    const QByteArray temperature_bytes = with_undefined_bits(coded_temperature(temperature(index)), 11);
    const QByteArray humidity_bytes = with_undefined_bits(coded_humidity(raw_humidity(index)), 12);
    const auto alarms = [this](std::uint8_t high_byte, int limits, int enabled) {
        // Bit 0 is the low alarm and bit 1 the high one, both inclusive. Only high bytes are
        // compared: on a DS1922L a low limit of 2 is byte 86, which 2.4 degrees also gives, so
        // that reading alarms.
        return ((high_byte <= at(limits)) | (high_byte >= at(limits + 1)) << 1) & at(enabled);
    };

    const int temperature_alarms = alarms(temperature_bytes[0], thresholds, temperature_alarm_enable);
    set_number(device_counter, 3, number(device_counter, 3) + 1);
    // The device counter has already gone up, but humidity is not checked yet, so it can neither
    // end the wait nor leave an alarm during it.
    if (waits && temperature_alarms == 0)
        return;

    if (temperature_alarms != 0)
        at(general_status) &= ~WFTA;
    at(alarm_status) |= temperature_alarms | alarms(humidity_bytes[0], thresholds + 2, humidity_alarm_enable) << 2;
    if (index == 0)
        set_time(stamp, moment);
    const auto width = [this](int logged, int wide) {
        return !(at(mission_control) & logged) ? 0 : at(mission_control) & wide ? 2 : 1;
    };
    if (store(index, temperature_bytes.first(width(ETL, TLFS)), humidity_bytes.first(width(EHL, HLFS))) && !waits)
        set_number(mission_counter, 3, count + 1);
}

bool Ds1922::store(int index, const QByteArray& temperature_bytes, const QByteArray& humidity_bytes)
{
    const int sample_size = int(temperature_bytes.size() + humidity_bytes.size());
    // Three-byte samples get 2560 places, fewer than the 2730 that would fit. The lower bound of 1
    // avoids dividing by zero when no channel is logged.
    const int room = sample_size == 3 ? 2560 : log_size / std::max(sample_size, 1);
    if (index >= room && !(at(mission_control) & RO))
        return false;

    poke(log + index % room * int(temperature_bytes.size()), temperature_bytes);
    // Humidities start behind the room for all temperatures: with 2-byte temperatures and 2560
    // places, that is 5120 bytes into the log. With rollover, index 2561 lands in place 1 again.
    poke(log + room * int(temperature_bytes.size()) + index % room * int(humidity_bytes.size()), humidity_bytes);
    return true;
}

void Ds1922::set_time(int address, DayNumber moment)
{
    const QDate date = date_of(moment);
    const QTime time = time_of(moment);
    set_bcd(address, {time.second(), time.minute(), time.hour(), date.day(), date.month(), date.year() % 100});
}

void Ds1922::show_time(DayNumber moment, int delay_minutes)
{
    set_time(rtc, moment);
    // An idle chip keeps the delay that the host wrote, because start() still has to read it.
    if (mission_runs())
        set_number(delay, 3, delay_minutes);
}

} // namespace zento::sim
