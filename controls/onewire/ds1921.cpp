/*
 * Drives the DS1921 family through its register page. The type comes from the serial number alone,
 * the status from one read of the page, and readings are single bytes in steps of half a degree. A
 * mission is begun by clear() and then start(), which writes the clock and settings first and the
 * sample interval last, since that last write sets the mission going. Nothing here confirms that a
 * command took effect; read_status() shows it.
 */
#include "controls/onewire/chip.h"
#include "controls/onewire/registers.h"
#include "platform/bytes.h"
#include "platform/clock.h"

namespace zento::onewire {
namespace {

// The clock takes the seven bytes from 0x200 to 0x206; the weekday at 0x203 and the year at 0x206
// have no name here but are written with the rest.
enum Register {
    Seconds = 0x200,
    Minutes = 0x201,
    Hours = 0x202,
    Day = 0x204,
    Month = 0x205,
    LowAlarm = 0x20B,
    HighAlarm = 0x20C,
    Interval = 0x20D,
    Control = 0x20E,
    StartDelay = 0x212,
    Status = 0x214,
    StampMinutes = 0x215,
    StampHours = 0x216,
    StampDay = 0x217,
    MissionReadings = 0x21A,
    ReadingsSinceNew = 0x21D,
};

enum ControlBits { OscillatorStopped = 0x80, ClearAllowed = 0x40, RollOver = 0x08, AlarmSearch = 0x06 };
enum StatusBits { MemoryCleared = 0x40, MissionRuns = 0x20, LowAlarmSeen = 0x04, HighAlarmSeen = 0x02 };

constexpr int clock_size = 7;
// Shares the month register with the BCD month: March in this century is 0x83.
constexpr int this_century = 0x80;
constexpr char clear_memory = '\x3C';
constexpr auto clearing_time = 5ms;
constexpr auto oscillator_start_time = 1s;
constexpr int log_size = 2048;
constexpr double zero_degrees = -40;

double degrees(int code)
{
    // Code 0 is -40 °C, 130 is 25 °C and 255 is 87.5 °C.
    return code / 2.0 + zero_degrees;
}

class Ds1921 : public Chip {
public:
    explicit Ds1921(ButtonMemory& memory) : memory_(memory) {}

    BUTTON_TYPES read_type() override
    {
        // Takes the upper 12 bits of the last two serial bytes, just before the CRC. The bytes C0
        // 34 give 0x34C0, and shifted by four 0x34C, which is DS1921L_F51. A code not listed
        // counts as DS1921G_F5.
        const int range_code = read_u16_le(memory_.id(), 5) >> 4;
        for (const auto& [code, type] : {std::pair{0x34C, DS1921L_F51},
                                         {0x254, DS1921L_F52},
                                         {0x15C, DS1921L_F53},
                                         {0x4F2, DS1921H_F5},
                                         {0x3B2, DS1921Z_F5}}) {
            if (code == range_code)
                return type;
        }
        return DS1921G_F5;
    }

    ButtonStatus read_status() override
    {
        // One read supplies all the fields, so they belong to the same moment. The chip keeps its
        // interval in minutes: 10 in the register is reported as 600 seconds. The mission stamp
        // has no seconds, so its time is at the full minute.
        const Registers registers(memory_.read_pages(register_address, 1));
        return {
            .mission = {.SampleRate = registers.byte(Interval) * seconds_per_minute,
                        .Delay = registers.counter(StartDelay, 2),
                        .Rollover = registers.flag(Control, RollOver),
                        .AlarmsEnabled = registers.flag(Control, AlarmSearch),
                        .AlarmLow = float(degrees(registers.byte(LowAlarm))),
                        .AlarmHigh = float(degrees(registers.byte(HighAlarm)))},
            .clock =
                registers.moment(Day, QTime(registers.hours(Hours), registers.bcd(Minutes), registers.bcd(Seconds))),
            .mission_stamp =
                registers.moment(StampDay, QTime(registers.hours(StampHours), registers.bcd(StampMinutes))),
            .readings_taken = registers.counter(MissionReadings, 3),
            .readings_since_new = registers.counter(ReadingsSinceNew, 3),
            .log_capacity = log_size,
            .oscillator_runs = !registers.flag(Control, OscillatorStopped),
            .mission_runs = registers.flag(Status, MissionRuns),
            .memory_cleared = registers.flag(Status, MemoryCleared),
            .low_alarm_seen = registers.flag(Status, LowAlarmSeen),
            .high_alarm_seen = registers.flag(Status, HighAlarmSeen),
        };
    }

    LogLayout read_layout(const ButtonStatus&) override
    {
        // The humidity channel keeps its default reading size of 0, which marks it as not logged.
        return {
            .temperature = {.reading_size = 1, .value = [](QByteArrayView code) { return degrees(read_u8(code)); }}};
    }

    bool accepts_sample_rate(int seconds) const override
    {
        // Whole minutes from 1 to 255, as the interval register is one byte: 60 and 15300 seconds
        // pass, 90 and 15360 do not.
        return seconds % seconds_per_minute == 0 && seconds > 0 && seconds / seconds_per_minute <= 0xFF;
    }

    /// The status register's bits can only be written to 0, and MIP is the one that ends the mission: the alarm flags
    /// keep what they hold.
    void stop() override { memory_.write(Status, QByteArray(1, char(~MissionRuns))); }

    void clear() override
    {
        // The chip needs a running oscillator to clear its memory. Writing 0 drops the stop bit,
        // and the pause lets the oscillator start up.
        if (!read_status().oscillator_runs) {
            memory_.write(Control, QByteArray(1, '\0'));
            the_clock().pause(oscillator_start_time);
        }
        // The permission and the command belong together, so a fault in either repeats both.
        // write_once() keeps the retries from nesting, which could make a hundred attempts out of
        // ten.
        with_retries([this] {
            memory_.write_once(Control, QByteArray(1, ClearAllowed));
            memory_.command(clear_memory);
        });
        the_clock().pause(clearing_time);
    }

    void start(const MissionSettings& mission) override
    {
        const QDate date = date_of(the_clock().now());
        const QTime time = time_of(the_clock().now());
        Registers registers;
        // In register order from 0x200. Qt numbers the weekdays from Monday as 1 to Sunday as 7,
        // and the year is kept as two digits.
        registers.set_bcd(Seconds, {time.second(), time.minute(), time.hour(), date.dayOfWeek(), date.day(),
                                    date.month(), date.year() % 100});
        registers.set_flag(Month, this_century, true);
        registers.set_byte(LowAlarm, temperature_code(mission.AlarmLow, zero_degrees));
        registers.set_byte(HighAlarm, temperature_code(mission.AlarmHigh, zero_degrees));
        // These registers start from a new object, not from the chip, so writing Control also
        // takes back the permission to clear that clear() gave.
        registers.set_flag(Control, RollOver, mission.Rollover);
        registers.set_flag(Control, AlarmSearch, mission.AlarmsEnabled);
        registers.set_counter(StartDelay, 2, mission.Delay);

        // Separate writes, so that the interval register between the alarms and Control is left
        // for last. Each of these may be repeated without harm, unlike the one that follows.
        for (const auto& [address, size] :
             {std::pair{Seconds, clock_size}, {LowAlarm, 2}, {Control, 1}, {StartDelay, 2}})
            memory_.write(address, registers.bytes(address, size));

        // This starts the mission, and writing it a second time would end it.
        memory_.write_once(Interval, QByteArray(1, char(mission.SampleRate / seconds_per_minute)));
    }

private:
    // Not owned: the memory must outlive the chip object.
    ButtonMemory& memory_;
};

} // namespace

std::unique_ptr<Chip> make_ds1921(ButtonMemory& memory)
{
    return std::make_unique<Ds1921>(memory);
}

} // namespace zento::onewire
