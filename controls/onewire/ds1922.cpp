/*
 * Drives the DS1922 family and the DS1923 with its humidity channel. read_registers() fetches the
 * mission and calibration registers together, and corrections_of() makes from them the conversions
 * between codes and real values. mission_of() turns the registers into settings and mission_page()
 * turns settings into registers; the two must mirror each other, or limits read back would differ
 * from those set. Starting a mission writes the whole first page and then sends the start command.
 * Commands are not checked here, so success must be read from the status.
 */
#include "controls/onewire/chip.h"
#include "controls/onewire/factory_correction.h"
#include "controls/onewire/registers.h"
#include "platform/bytes.h"
#include "platform/clock.h"
#include "platform/numbers.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace zento::onewire {
namespace {

// The registers from 0x200 hold the mission and those from 0x240 the calibration, which is why
// three pages are read together.
enum Register {
    Clock = 0x200,
    Interval = 0x206,
    LowAlarm = 0x208,
    HighAlarm = 0x209,
    LowHumidityAlarm = 0x20A,
    HighHumidityAlarm = 0x20B,
    TemperatureAlarms = 0x210,
    HumidityAlarms = 0x211,
    ClockControl = 0x212,
    MissionControl = 0x213,
    AlarmStatus = 0x214,
    Status = 0x215,
    StartDelay = 0x216,
    Stamp = 0x219,
    MissionReadings = 0x220,
    ReadingsSinceNew = 0x223,
    KindCode = 0x226,
    TemperaturePoints = 0x240,
    HumidityPoints = 0x248,
};

enum ClockBits { OscillatorRuns = 0x01, IntervalInSeconds = 0x02 };
enum MissionBits {
    LogTemperature = 0x01,
    LogHumidity = 0x02,
    WideTemperature = 0x04,
    WideHumidity = 0x08,
    RollOver = 0x10,
    StartOnAlarm = 0x20,
};
// Low and High serve three registers: they enable alarms in TemperatureAlarms and HumidityAlarms,
// and report them in AlarmStatus. The two humidity bits belong to AlarmStatus alone.
enum AlarmBits { Low = 0x01, High = 0x02, LowHumidity = 0x04, HighHumidity = 0x08 };
enum StatusBits { MissionRuns = 0x02, MemoryCleared = 0x08, WaitsForAlarm = 0x10 };

constexpr char clear_memory = '\x96';
constexpr char start_mission = '\xCC';
constexpr char stop_mission = '\x33';
constexpr auto command_time = 5ms;
// The interval field has 14 bits, so it ends at 16383 minutes or seconds.
constexpr int longest_interval = 0x3FFF;

/// By the bytes that one sample of all logged channels takes.
constexpr int log_capacities[] = {0, 8192, 4096, 2560, 2048};

// Thresholds for Kind::corrected_from. No reading lies below minus infinity, so `always` corrects
// every one; every finite reading lies below plus infinity, so `never` corrects none.
constexpr double always = -std::numeric_limits<double>::infinity();
constexpr double never = std::numeric_limits<double>::infinity();

struct Kind {
    int code;
    BUTTON_TYPES type;
    double zero_degrees;
    double first_point; ///< The factory point that is not stored. It has the error of the second.
    // Raw readings below this are used as they are. DS1922F_F5 is corrected from 130 °C up.
    double corrected_from;
};

// Stands in for a kind code that the table lacks; its temperatures are not corrected.
constexpr Kind unknown_kind{0, UNKNOWN, 0, 0, never};
constexpr Kind kinds[] = {
    {0x20, DS1923, -41, 60, always},  {0x40, DS1922L_F5, -41, 60, always}, {0x60, DS1922T_F5, -1, 90, always},
    {0x80, DS1922E_F5, 14, 0, never}, {0xC0, DS1922F_F5, 14, 130, 130},
};

// The result refers to a constant table and not to `registers`, so it may be kept after they are
// gone.
const Kind& kind_of(const Registers& registers)
{
    const auto* kind = std::ranges::find(kinds, registers.byte(KindCode), &Kind::code);
    return kind == std::end(kinds) ? unknown_kind : *kind;
}

/// A reading of one byte is the high byte of one of two.
int word_of(QByteArrayView reading)
{
    // One byte 84 gives 0x8400, the same as the two bytes 84 00, so one formula serves both sizes.
    return read_u8(reading) << 8 | (reading.size() > 1 ? read_u8(reading, 1) : 0);
}

// A conversion has 11 bits; those below are undefined.
constexpr int defined_temperature_bits = 0xFFE0;

double degrees(QByteArrayView reading, const Kind& kind)
{
    // On a DS1923, 0x8400 is 33792, and 33792 / 512 - 41 = 25 °C. One-byte readings step by 0.5
    // °C; the lowest defined bit of two-byte ones is worth 1/16 °C.
    return (word_of(reading) & defined_temperature_bits) / 512.0 + kind.zero_degrees;
}

constexpr double full_scale_volts = 5.02;
constexpr double dry_volts = 0.958;
constexpr double volts_per_percent = 0.0307;

double percent(QByteArrayView reading)
{
    // The upper 12 bits are a voltage that is linear in humidity. The byte 80 gives 2048, which is
    // 2.51 V, and (2.51 - 0.958) / 0.0307 is about 50.6 %RH.
    return ((word_of(reading) >> 4) * full_scale_volts / 4096 - dry_volts) / volts_per_percent;
}

int humidity_code(double percent)
{
    // The inverse of percent() for one byte: 50 %RH is 2.493 V, or 127.1 steps, so code 127.
    // Values beyond the scale are held at 0 or 255 instead of wrapping round.
    return std::clamp(round_to_int((percent * volts_per_percent + dry_volts) * 256 / full_scale_volts), 0, 0xFF);
}

/// How one chip's readings are corrected, by its kind and its calibration registers. Its alarm limits are codes of
/// uncorrected readings, since the chip compares those.
struct Corrections {
    // A copy, so that Corrections holds everything it needs and can be stored in the functions
    // that read_layout() hands out.
    Kind kind;
    FactoryCorrection temperature;
    FactoryCorrection humidity;

    double degrees(QByteArrayView reading) const
    {
        const double raw = onewire::degrees(reading, kind);
        return raw < kind.corrected_from ? raw : temperature.corrected(raw);
    }

    // Undoes degrees(): first the raw reading that would be corrected to `value`, then its code.
    // Here the threshold is compared with the corrected value, there with the raw one.
    int temperature_code(double value) const
    {
        const double raw = value < kind.corrected_from ? value : temperature.reading_for(value);
        return onewire::temperature_code(raw, kind.zero_degrees);
    }

    double percent_at(QByteArrayView reading, double degrees) const
    {
        // Calibration comes first and temperature compensation second; humidity_code() must undo
        // them in the opposite order.
        return humidity_compensated(humidity.corrected(percent(reading)), degrees);
    }

    int humidity_code(double value, double degrees) const
    {
        return onewire::humidity_code(humidity.reading_for(humidity_uncompensated(value, degrees)));
    }
};

Corrections corrections_of(const Registers& registers)
{
    const Kind& kind = kind_of(registers);
    const auto temperature = [&kind](QByteArrayView reading) { return degrees(reading, kind); };
    // A stored point takes four bytes: the reference in the first two and the chip's reading in
    // the next two, both coded like log readings. Index 1 of the temperature points is therefore
    // at 0x244.
    const auto point = [&](int first, int index, const auto& value) {
        const int address = first + 4 * index;
        return FactoryPoint{value(registers.bytes(address, 2)), value(registers.bytes(address + 2, 2))};
    };

    const FactoryPoint second = point(TemperaturePoints, 0, temperature);
    // The error of the second point is carried over. If that point has reference 25 and reading
    // 25.5, a first point at 60 gets the reading 60.5.
    const FactoryPoint first{kind.first_point, kind.first_point + second.reading - second.reference};
    return {.kind = kind,
            .temperature = FactoryCorrection({first, second, point(TemperaturePoints, 1, temperature)}),
            .humidity = FactoryCorrection({point(HumidityPoints, 0, percent), point(HumidityPoints, 1, percent),
                                           point(HumidityPoints, 2, percent)})};
}

/// The chip compares a humidity limit with its uncorrected readings, so the limit holds at one temperature only: the
/// middle of the temperature alarm range, or the 25 °C of the calibration where there is none. A humidity logged
/// without a temperature is not compensated, so its limit holds as calibrated.
double humidity_limit_degrees(bool temperatures, bool alarms, double low_degrees, double high_degrees)
{
    // With limits of 10 and 30 °C the humidity limit is worked out for 20 °C.
    return temperatures && alarms ? (low_degrees + high_degrees) / 2 : calibration_degrees;
}

/// A limit is kept in steps of 0.5 °C or about 0.64 %RH. The value on the grid of the same code, if there is one, is
/// what was set.
float limit(int code, double exact, double grid, const std::function<int(double)>& code_of)
{
    // A code for 25.13 °C is reported as 25.0 if 25.0 would be stored as the same code, and as
    // 25.13 if not. Without this, a limit set as a round number would come back slightly off.
    const double on_grid = round_half_even(exact / grid) * grid;
    return float(code_of(on_grid) == code ? on_grid : round_half_even(exact, 2));
}

int reading_size(const Registers& registers, MissionBits logged, MissionBits wide)
{
    // Gives 0, 1 or 2 bytes. The sum for both channels is the index into log_capacities: a wide
    // channel beside a narrow one makes 3, so 2560 samples.
    return registers.flag(MissionControl, logged) ? 1 + registers.flag(MissionControl, wide) : 0;
}

DayNumber moment(const Registers& registers, int address)
{
    // Seconds, minutes and hours lie in that order, with the date straight after them; this family
    // has no weekday register in between.
    return registers.moment(address + 3,
                            QTime(registers.hours(address + 2), registers.bcd(address + 1), registers.bcd(address)));
}

MissionSettings mission_of(const Registers& registers)
{
    const Corrections corrections = corrections_of(registers);
    const auto temperature_limit = [&](Register address) {
        return limit(registers.byte(address), corrections.degrees(registers.bytes(address, 1)), 0.5,
                     [&](double value) { return corrections.temperature_code(value); });
    };
    const bool alarms = registers.flag(TemperatureAlarms, Low | High);
    // Taken from the stored limit codes, not from the rounded limits, because mission_page() does
    // the same. Both must reach the same temperature for a humidity limit to survive the round
    // trip.
    const double limit_degrees = humidity_limit_degrees(registers.flag(MissionControl, LogTemperature), alarms,
                                                        corrections.degrees(registers.bytes(LowAlarm, 1)),
                                                        corrections.degrees(registers.bytes(HighAlarm, 1)));
    const auto humidity_limit = [&](Register address) {
        return limit(registers.byte(address), corrections.percent_at(registers.bytes(address, 1), limit_degrees), 1,
                     [&](double value) { return corrections.humidity_code(value, limit_degrees); });
    };

    // The same number means different intervals: 90 with the seconds bit set is 90 seconds, and
    // without it 5400.
    const int interval_unit = registers.flag(ClockControl, IntervalInSeconds) ? 1 : seconds_per_minute;
    return {
        .SampleRate = (registers.counter(Interval, 2) & longest_interval) * interval_unit,
        .Delay = registers.counter(StartDelay, 3),
        .SampleResolution = registers.flag(MissionControl, WideTemperature),
        .Rollover = registers.flag(MissionControl, RollOver),
        .AlarmsEnabled = alarms,
        .StartLoggingOnAlarm = registers.flag(MissionControl, StartOnAlarm),
        .AlarmLow = temperature_limit(LowAlarm),
        .AlarmHigh = temperature_limit(HighAlarm),
        .DS1923TempLogEnabled = registers.flag(MissionControl, LogTemperature),
        .DS1923HumLogEnabled = registers.flag(MissionControl, LogHumidity),
        .HumidityAlarmsEnabled = registers.flag(HumidityAlarms, Low | High),
        .HumAlarmLow = humidity_limit(LowHumidityAlarm),
        .HumAlarmHigh = humidity_limit(HighHumidityAlarm),
    };
}

/// Only an alarm ends the chip's wait for one, so the flag may be left from a mission before this one.
bool waits_for_alarm(const Registers& registers)
{
    return registers.flag(Status, MissionRuns) && registers.flag(MissionControl, StartOnAlarm) &&
           registers.flag(Status, WaitsForAlarm);
}

/// With start upon a temperature alarm the chip does not count the reading that the alarm starts the log with, and
/// until the alarm it holds none.
int readings_logged(const Registers& registers)
{
    const int counted = registers.counter(MissionReadings, 3);
    if (!registers.flag(MissionControl, StartOnAlarm))
        return counted;
    // A zero stamp means that no mission has started logging, even if the waiting flag is clear.
    // Once the alarm has come, a count of 5 stands for 6 readings.
    const bool started = !registers.flag(Status, WaitsForAlarm) && moment(registers, Stamp) != 0;
    return started ? counted + 1 : 0;
}

Registers mission_page(const MissionSettings& mission, const Corrections& corrections, DayNumber now)
{
    const Kind& kind = corrections.kind;
    const QDate date = date_of(now);
    const QTime time = time_of(now);
    // Minutes are used wherever they come out even: 600 seconds is stored as 10 minutes, while 90
    // stays 90 seconds. accepts_sample_rate() makes the same choice.
    const bool in_seconds = mission.SampleRate % seconds_per_minute != 0;
    // Only a DS1923 lets the settings choose its channels. Other kinds log temperature whatever
    // the settings say, and no humidity.
    const bool logs_temperature = kind.type != DS1923 || mission.DS1923TempLogEnabled;
    const bool logs_humidity = kind.type == DS1923 && mission.DS1923HumLogEnabled;

    Registers page;
    page.set_bcd(Clock, {time.second(), time.minute(), time.hour(), date.day(), date.month(), date.year() % 100});
    page.set_counter(Interval, 2, mission.SampleRate / (in_seconds ? 1 : seconds_per_minute));
    page.set_byte(LowAlarm, corrections.temperature_code(mission.AlarmLow));
    page.set_byte(HighAlarm, corrections.temperature_code(mission.AlarmHigh));
    // As the limits will be read back.
    const double limit_degrees =
        humidity_limit_degrees(logs_temperature, mission.AlarmsEnabled, corrections.degrees(page.bytes(LowAlarm, 1)),
                               corrections.degrees(page.bytes(HighAlarm, 1)));
    // Needs the temperature limits already in the page, since limit_degrees is worked out from
    // their codes.
    page.set_byte(LowHumidityAlarm, corrections.humidity_code(mission.HumAlarmLow, limit_degrees));
    page.set_byte(HighHumidityAlarm, corrections.humidity_code(mission.HumAlarmHigh, limit_degrees));
    page.set_flag(TemperatureAlarms, Low | High, mission.AlarmsEnabled);
    page.set_flag(HumidityAlarms, Low | High, logs_humidity && mission.HumidityAlarmsEnabled);
    // The write replaces the whole page, so the oscillator bit must be in it or the clock would
    // stop.
    page.set_flag(ClockControl, OscillatorRuns, true);
    page.set_flag(ClockControl, IntervalInSeconds, in_seconds);
    page.set_flag(MissionControl, LogTemperature, logs_temperature);
    page.set_flag(MissionControl, LogHumidity, logs_humidity);
    page.set_flag(MissionControl, WideTemperature, mission.SampleResolution != 0);
    // Both channels follow the one resolution setting; the humidity bit is set only if humidity is
    // logged.
    page.set_flag(MissionControl, WideHumidity, logs_humidity && mission.SampleResolution != 0);
    page.set_flag(MissionControl, RollOver, mission.Rollover);
    page.set_flag(MissionControl, StartOnAlarm, mission.StartLoggingOnAlarm);
    page.set_counter(StartDelay, 3, mission.Delay);
    return page;
}

/// The DS1922 and the DS1923, which is a DS1922L with a humidity channel.
class Ds1922 : public Chip {
public:
    explicit Ds1922(ButtonMemory& memory) : memory_(memory) {}

    BUTTON_TYPES read_type() override { return kind_of(read_registers()).type; }

    ButtonStatus read_status() override
    {
        // All fields come from this one read, so the settings, counters and flags fit together.
        const Registers registers = read_registers();
        return {
            .mission = mission_of(registers),
            .clock = moment(registers, Clock),
            .mission_stamp = moment(registers, Stamp),
            .readings_taken = readings_logged(registers),
            .readings_since_new = registers.counter(ReadingsSinceNew, 3),
            .log_capacity = log_capacities[reading_size(registers, LogTemperature, WideTemperature) +
                                           reading_size(registers, LogHumidity, WideHumidity)],
            .humidity_resolution = registers.flag(MissionControl, WideHumidity),
            .oscillator_runs = registers.flag(ClockControl, OscillatorRuns),
            .mission_runs = registers.flag(Status, MissionRuns),
            .memory_cleared = registers.flag(Status, MemoryCleared),
            .waits_for_alarm = waits_for_alarm(registers),
            .low_alarm_seen = registers.flag(AlarmStatus, Low),
            .high_alarm_seen = registers.flag(AlarmStatus, High),
            .low_humidity_alarm_seen = registers.flag(AlarmStatus, LowHumidity),
            .high_humidity_alarm_seen = registers.flag(AlarmStatus, HighHumidity),
        };
    }

    LogLayout read_layout(const ButtonStatus& status) override
    {
        const Registers registers = read_registers();
        const Corrections corrections = corrections_of(registers);
        LogLayout layout;
        layout.temperature.reading_size = reading_size(registers, LogTemperature, WideTemperature);
        // Captured by value, because the layout is used after this method's local corrections are
        // gone.
        layout.temperature.value = [=](QByteArrayView reading) { return corrections.degrees(reading); };
        // The chip sets aside room for a full log of temperatures before the first humidity. With
        // both channels wide, that is 0x1000 + 2048 * 2 = 0x2000; without temperatures, humidity
        // starts at 0x1000. The status must therefore belong to the mission being read.
        layout.humidity.address = log_address + status.log_capacity * layout.temperature.reading_size;
        layout.humidity.reading_size = reading_size(registers, LogHumidity, WideHumidity);
        layout.humidity.value = [=](QByteArrayView reading) {
            return corrections.humidity.corrected(percent(reading));
        };
        if (corrections.kind.type == DS1923)
            layout.compensated_humidity = humidity_compensated;
        return layout;
    }

    bool accepts_sample_rate(int seconds) const override
    {
        // The limit applies to the number stored, not to the seconds: 16380 passes as 273 minutes,
        // whereas 16384 is not a whole number of minutes and is too large in seconds.
        const int interval = seconds % seconds_per_minute == 0 ? seconds / seconds_per_minute : seconds;
        return interval > 0 && interval <= longest_interval;
    }

    void stop() override { run(stop_mission); }
    void clear() override { run(clear_memory); }

    void start(const MissionSettings& mission) override
    {
        // The calibration is read first because the alarm codes depend on it. The whole page is
        // written, which meets the rule that a write to this family must reach the page's end.
        memory_.write(register_address, mission_page(mission, corrections_of(read_registers()), the_clock().now())
                                            .bytes(register_address, page_size));
        run(start_mission);
    }

private:
    /// With the calibration registers.
    Registers read_registers() { return Registers(memory_.read_pages(register_address, 3)); }

    void run(char command)
    {
        // Only a fault in sending is retried. The pause then gives the chip time to carry the
        // command out before it is addressed again.
        with_retries([&] { memory_.command(command); });
        the_clock().pause(command_time);
    }

    // Not owned: the memory must outlive the chip object.
    ButtonMemory& memory_;
};

} // namespace

std::unique_ptr<Chip> make_ds1922(ButtonMemory& memory)
{
    return std::make_unique<Ds1922>(memory);
}

} // namespace zento::onewire
