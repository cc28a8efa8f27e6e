/*
 * Acts as a logger whose mission lives in its registers: MIP in the status says that it runs, and
 * the interval, thresholds and counters are read back from memory on each use. It starts over the
 * bus, when a copied scratchpad brings a new sample rate to write_registers, or directly through
 * run_mission. Button's handling of a reset then calls take_reading and show_time.
 */
#include "sim/onewire/ds1921.h"

#include <algorithm>
#include <cmath>

namespace zento::sim {
namespace {

constexpr int rtc = 0x200;
constexpr int low_threshold = 0x20B;
constexpr int high_threshold = 0x20C;
constexpr int sample_rate = 0x20D;
constexpr int control = 0x20E;
constexpr int delay = 0x212;
constexpr int status = 0x214;
constexpr int stamp = 0x215;
constexpr int mission_counter = 0x21A;
constexpr int device_counter = 0x21D;
constexpr int log_size = 2048;

enum Control { EOSC = 0x80, EMCLR = 0x40, EM = 0x10, RO = 0x08, TLS = 0x04, THS = 0x02 };
enum Status { TCB = 0x80, MEMCLR = 0x40, MIP = 0x20, SIP = 0x10, TLF = 0x04, THF = 0x02, TAF = 0x01 };
// These take a written 0 and ignore a written 1; the others ignore what is written.
constexpr int clear_only = MIP | TLF | THF | TAF;

// Half-degree steps from -40 to 85 °C: 5 °C gives 2 * 5 + 80 = 90.
std::uint8_t coded(double degrees)
{
    return std::uint8_t(std::clamp(std::lround(2 * degrees + 80), 0L, 250L));
}

} // namespace

Ds1921::Ds1921(std::uint64_t serial_number) : Button(0x21, serial_number, log + log_size)
{
    at(control) = EOSC;
    at(status) = TCB;
}

// The interval has to be 1 to 255 whole minutes, as the register counts them; a rate of 0 would
// keep the loop in reset_received going for ever.
void Ds1921::run_mission(const ButtonMission& mission)
{
    clear();
    at(low_threshold) = coded(mission.low_alarm);
    at(high_threshold) = coded(mission.high_alarm);
    at(sample_rate) = std::uint8_t(mission.interval_seconds / seconds_per_minute);
    at(control) = TLS | THS | (mission.rollover ? RO : 0);
    at(status) = TCB | MIP;
    schedule_first_reading(-(mission.readings - 1.0) * interval_seconds() - time_of(chip_time()).second());
}

void Ds1921::command_received(const QByteArray& command)
{
    // Clearing is allowed only to the command straight after the one that allowed it.
    const bool may_clear = (at(control) & (EMCLR | EOSC)) == EMCLR && !mission_runs();
    // Runs for each byte, so a command's first byte uses up the permission. A copy sets EMCLR on
    // its last byte, after this line, and so leaves it for the next command.
    at(control) &= ~EMCLR;
    if (scratchpad_command(command))
        return;

    if (command[0] == '\x3C' && may_clear)
        clear();
    else if (command[0] == '\x55' && command.size() == 4)
        copy_scratchpad(command);
    else if (command[0] == '\xA5' && command.size() == 3)
        read_with_crc(command);
    else if (command[0] == '\xF0' && command.size() == 3)
        answer(peek(address_in(command), log + log_size));
}

bool Ds1921::mission_runs() const
{
    return at(status) & MIP;
}

int Ds1921::interval_seconds() const
{
    return at(sample_rate) * seconds_per_minute;
}

void Ds1921::clear()
{
    at(sample_rate) = 0;
    set_number(delay, 2, 0);
    // Covers the stamp and the mission counter; the device counter runs on over all missions.
    poke(stamp, QByteArray(device_counter - stamp, '\0'));
    at(status) = TCB | MEMCLR;
}

void Ds1921::write_registers(int address, const QByteArray& bytes)
{
    const auto written = [&](int other) { return other >= address && other < address + bytes.size(); };

    // Touching a mission's settings ends it.
    if (address < status)
        at(status) &= ~MIP;
    // With status 0xA6, writing 0xFB clears only TLF and leaves 0xA2.
    if (written(status))
        at(status) &= std::uint8_t(bytes[status - address] | ~clear_only);
    poke(address, bytes.left(std::max(status - address, 0)));

    if (written(rtc)) {
        at(rtc + 5) &= 0x1F;
        set_chip_time(day_number(QDate(2000 + bcd(rtc + 6), bcd(rtc + 5), bcd(rtc + 4)),
                                 QTime(bcd(rtc + 2), bcd(rtc + 1), bcd(rtc))));
    }
    // Comes after the clock is set, as the first reading is timed by it. With a delay of 2 at
    // second 20, that reading is 3 * 60 - 20 = 160 s away.
    if (written(sample_rate) && at(sample_rate) != 0 && (at(status) & MEMCLR) && !(at(control) & EM)) {
        at(status) = TCB | MIP;
        // Readings are taken as the clock passes a full minute.
        schedule_first_reading((number(delay, 2) + 1) * seconds_per_minute - time_of(chip_time()).second());
    }
}

void Ds1921::take_reading(DayNumber moment)
{
    const int count = number(mission_counter, 3);
    if (count == 0) {
        const QDate date = date_of(moment);
        set_bcd(stamp, {time_of(moment).minute(), time_of(moment).hour(), date.day(), date.month(), date.year() % 100});
    }

    const std::uint8_t reading = coded(temperature(count));
    // Without RO a full log keeps its first 2048 readings while the counters go on; with it,
    // reading 2048 overwrites slot 0.
    if (count < log_size || (at(control) & RO))
        at(log + count % log_size) = reading;
    at(status) |= (reading <= at(low_threshold) ? TLF : 0) | (reading >= at(high_threshold) ? THF : 0);
    set_number(mission_counter, 3, count + 1);
    set_number(device_counter, 3, number(device_counter, 3) + 1);
}

void Ds1921::show_time(DayNumber moment, int delay_minutes)
{
    const QDate date = date_of(moment);
    const QTime time = time_of(moment);
    set_bcd(rtc,
            {time.second(), time.minute(), time.hour(), date.dayOfWeek(), date.day(), date.month(), date.year() % 100});
    at(rtc + 5) |= 0x80;
    // Takes off the minute that the start added: 160 s left rounds up to 3 and shows as 2.
    if (mission_runs())
        set_number(delay, 2, std::max(delay_minutes - 1, 0));
}

} // namespace zento::sim
