/*
 * Turns a function of channel and time into a log of 16-bit words, and reports on it in the
 * layouts of the wire. The configuration is kept solely as three byte blocks that the calculations
 * read afresh, so a block written from outside takes effect without further calls. A start empties
 * the log and notes the time; after that nothing happens until run_until is called, which makes up
 * the readings due since the last call. Each is coded, checked against the alarm levels and put
 * into memory, where a ring overwrites its oldest.
 */
#include "sim/vt9000/recorder.h"

#include "platform/bytes.h"

#include <algorithm>
#include <cmath>

namespace zento::sim {
namespace {

/// Where the fields of the set-up block begin.
namespace setup_at {
// Tables indexed by slot: nine entries for enabled and name, eight for display, alarms and
// triggers, four for the universal inputs. Levels take four bytes, engineering values eight and
// names nine, so the names fill 154 to 234 and the alarm times follow at 235.
constexpr int enabled = 0, type = 9, linearisation = 13, on_display = 18, engineering = 26, scaled = 58, icon = 62;
constexpr int frequency_engineering = 66, alarm_enabled = 82, trigger_levels = 90, alarm_levels = 122, name = 154;
constexpr int alarm_time = 235, frequency_scaled = 243;
} // namespace setup_at

namespace parameter_at {
constexpr int sample_seconds = 0, delay = 4, multiplier = 8, display_cycle = 9, log_size = 10, wraps = 14;
constexpr int location = 17, stops_when_full = 27;
} // namespace parameter_at

constexpr int frequency = 9;
// Twelve characters of six bits make 72 bits.
constexpr int name_size = 9;
constexpr char own_unit_text = 5;

/// The blocks list the universal inputs (CH5 to CH8) before the sensors (CH1 to CH4).
constexpr std::array block_order{5, 6, 7, 8, 1, 2, 3, 4, frequency};

// CH5 is slot 0, CH1 slot 4 and the frequency slot 8. A number outside 1 to 9 gives 9, which is
// past the tables.
int slot_of(int channel)
{
    return static_cast<int>(std::ranges::find(block_order, channel) - block_order.begin());
}

bool is_universal(int channel)
{
    return slot_of(channel) < 4;
}

struct Limits {
    double low;
    double high;
};

/// What the counts 0 and 65535 stand for, by input type.
constexpr std::array<Limits, 10> converter_limits{{{-0.01, 11},
                                                   {-0.01, 1.1},
                                                   {-110, 110},
                                                   {-0.01, 21},
                                                   {-200, 850},
                                                   {-10, 110},
                                                   {-200, 850},
                                                   {-300, 2000},
                                                   {-10, 110},
                                                   {-200, 260}}};
constexpr Limits thermocouple_millivolts{-10, 55};
// The first three are input types and index converter_limits; the last is a linearisation.
constexpr int thermistor = 6, thermocouple = 7, humidity = 8, millivolt_curve = 22;

/// The signal between the two engineering values, for the input types that can be scaled.
constexpr std::array<Limits, 4> signal_limits{{{0, 10}, {0, 1}, {0, 100}, {4, 20}}};

QByteArray float_bytes(double value)
{
    return value_bytes(static_cast<float>(value), ByteOrder::LowFirst);
}

// Packs characters from space to underscore as their distance from space, highest bit first. "A"
// is 33, or 100001, so the name "A" becomes 84 hex and eight zero bytes.
QByteArray six_bit_name(const QString& name)
{
    QByteArray packed(name_size, '\0');
    // Lower-case letters lie beyond six bits, so they are raised first. Longer names are cut at
    // twelve.
    const QByteArray text = name.toUpper().toLatin1().leftJustified(12, ' ', true);
    for (int bit = 0; bit < name_size * 8; ++bit) {
        if ((text[bit / 6] - ' ') & (0x20 >> bit % 6))
            packed[bit / 8] |= static_cast<char>(0x80 >> bit % 8);
    }
    return packed;
}

// Overwrites in place, or appends when the position is the block's end, which is how the log
// memory grows.
void put(QByteArray& block, int position, const QByteArray& bytes)
{
    block.replace(position, bytes.size(), bytes);
}

/// A room's climate, and a slow swing on the other inputs.
double quiet_room(int channel, double seconds)
{
    // One swing takes about 63 minutes, and the channel number shifts the phase so that the inputs
    // don't move together.
    const double swing = std::sin(seconds / 600 + channel);
    if (channel == frequency)
        return 50 + 5 * swing;
    return channel == 2 || channel == 4 ? 45 + 3 * swing : 18 + 1.5 * swing;
}

} // namespace

Vt9000Recorder::Vt9000Recorder() : inputs(quiet_room)
{
    // The default mission enables CH1 once a minute, so a new recorder has a usable period and
    // something to record.
    configure({});
}

// Leaves the log and the state alone; start clears the log.
void Vt9000Recorder::configure(const Vt9000Mission& mission)
{
    // Cleared first, or channels of the previous mission would stay enabled.
    setup.fill('\0');
    units.fill('\xFF');
    for (const Vt9000Channel& channel : mission.channels) {
        const int slot = slot_of(channel.number);
        const QByteArray engineering = float_bytes(channel.engineering_high) + float_bytes(channel.engineering_low);
        const QByteArray unit_text = channel.units.toLatin1().leftJustified(4, ' ', true);
        setup[setup_at::enabled + slot] = 1;
        put(setup, setup_at::name + name_size * slot, six_bit_name(channel.name));
        // The frequency has places of its own and no alarm. Going on would write past the
        // eight-entry tables: alarm levels for slot 8 would land at 122 + 32 = 154, on the first
        // name.
        if (channel.number == frequency) {
            setup[setup_at::frequency_scaled] = channel.scaled;
            put(setup, setup_at::frequency_engineering, engineering);
            put(units, units_size - 4, unit_text);
            continue;
        }
        // Type and linearisation must be in the block before the levels are worked out, because
        // word_of looks them up there.
        if (is_universal(channel.number)) {
            setup[setup_at::type + slot] = static_cast<char>(channel.type);
            setup[setup_at::linearisation + slot] = static_cast<char>(channel.linearisation);
            setup[setup_at::scaled + slot] = channel.scaled;
            setup[setup_at::icon + slot] = own_unit_text;
            put(setup, setup_at::engineering + 8 * slot, engineering);
            put(units, 4 * slot, unit_text);
        }
        // High before low, the order in which watch_alarm reads them.
        const QByteArray levels =
            u16_le(word_of(channel.number, channel.alarm_high)) + u16_le(word_of(channel.number, channel.alarm_low));
        put(setup, setup_at::alarm_levels + 4 * slot, levels);
        put(setup, setup_at::trigger_levels + 4 * slot, levels);
        setup[setup_at::alarm_enabled + slot] = channel.alarm;
        setup[setup_at::alarm_time + slot] = 1;
        setup[setup_at::on_display + slot] = 1;
    }

    put(parameters, parameter_at::sample_seconds, u32_le(mission.sample_seconds));
    put(parameters, parameter_at::delay, u32_le(mission.delay_seconds));
    put(parameters, parameter_at::log_size, u32_le(mission.log_size));
    put(parameters, parameter_at::location, six_bit_name(mission.location));
    // Held in one byte, so at most 255.
    parameters[parameter_at::multiplier] = static_cast<char>(mission.samples_per_reading);
    parameters[parameter_at::display_cycle] = 8;
    parameters[parameter_at::wraps] = mission.wraps;
    parameters[parameter_at::stops_when_full] = mission.stops_when_full;
}

void Vt9000Recorder::start(std::uint32_t now)
{
    // The reading count has to return to zero, since due times are counted from the new issue
    // time.
    erase_log();
    issued_ = now;
    state = Logging;
}

void Vt9000Recorder::erase_log()
{
    memory_.clear();
    // A raised alarm lasts as long as the log that raised it.
    alarm_raised_ = {};
    readings_ = 0;
}

// With the first reading at 1000, a period of 60 and a call at 1130, it takes those of 1000, 1060
// and 1120 and leaves the next for later.
void Vt9000Recorder::run_until(std::uint32_t now)
{
    const std::vector<int> channels = enabled_channels();
    // The product is 64-bit, so a long log can't overflow it.
    while (state == Logging && first_reading_time() + qint64{readings_} * period() <= now) {
        QByteArray words;
        for (const int channel : channels) {
            const std::uint16_t word = word_of_reading(channel, readings_);
            watch_alarm(channel, word);
            words += u16_le(word);
        }
        // The place is the reading's number modulo the capacity. With room for 1000 readings of
        // two channels, number 1003 goes to byte 3 * 4 = 12.
        put(memory_, readings_ % capacity() * static_cast<int>(words.size()), words);
        // A log that doesn't wrap ends here, and the changed state also ends the loop.
        if (++readings_ == capacity() && !wraps())
            state = parameters[parameter_at::stops_when_full] ? Full : Monitor;
    }
}

int Vt9000Recorder::period() const
{
    const auto sample_seconds = static_cast<int>(read_u32_le(parameters, parameter_at::sample_seconds));
    // A block from the host may hold zeros. At least 1 keeps run_until from taking readings of a
    // ring forever at one moment.
    return std::max(sample_seconds * read_u8(parameters, parameter_at::multiplier), 1);
}

std::uint16_t Vt9000Recorder::word_of_reading(int channel, int reading) const
{
    // Worked out again rather than read from memory, so it also serves for overwritten readings.
    // It matches the stored word as long as the inputs and the set-up haven't changed.
    return word_of(channel, inputs(channel, static_cast<double>(reading) * period()));
}

QByteArray Vt9000Recorder::log_state_block() const
{
    // An empty log reports the time of its first reading here.
    const std::uint32_t last_reading = first_reading_time() + std::max(readings_ - 1, 0) * period();
    QByteArray block = u32_le(first_reading_time()) + u32_le(readings_) + u32_le(capacity());
    block += static_cast<char>(enabled_channels().size());
    block += char{readings_ >= capacity()};
    // Once the log is full, this is where the next reading would go, which in a ring is also the
    // oldest. After 1003 readings with room for 1000 it is 3.
    block += u32_le(readings_ < capacity() ? 0 : readings_ % capacity()) + u32_le(last_reading);
    block += u16_le(state);
    return block + u32_le(0) + u32_le(issued_);
}

QByteArray Vt9000Recorder::alarm_block() const
{
    constexpr char off = 0, ready = 2, set = 4;
    QByteArray block(16, '\0');
    // Goes by channel number, CH1 to CH8, not by slot: eight state bytes, then eight raised flags.
    for (int channel = 1; channel < frequency; ++channel) {
        const bool armed = setup[setup_at::alarm_enabled + slot_of(channel)];
        // A raised alarm outranks an armed one.
        block[channel - 1] = alarm_raised_[channel - 1] ? set : armed ? ready : off;
        block[8 + channel - 1] = alarm_raised_[channel - 1];
    }
    return block;
}

// Position alone tells the host which value is which, so the uneven channel orders and repeats
// below must stay. The sections take 32, 16, 32, 24, 4, 18 and 16 bytes, 142 together.
QByteArray Vt9000Recorder::live_block(std::uint32_t now) const
{
    const auto value = [&](int channel) { return inputs(channel, seconds_into_log(now)); };
    const auto word = [&](int channel) { return word_of(channel, value(channel)); };

    QByteArray block;
    for (const int channel : {5, 5, 6, 6, 7, 7, 8, 8})
        block += u32_le(word(channel));
    for (const int channel : {5, 6, 7, 8})
        block += float_bytes(value(channel));
    for (const int channel : {5, 6, 7, 8, 1, 3, 2, 4})
        block += float_bytes(process_value(channel, value(channel)));
    for (const int channel : {frequency, 2, 4, 3, 5, 6, 7, 8, 1, 2, 3, 4})
        block += u16_le(word(channel));
    block += u32_le(word(frequency));
    for (int channel = 1; channel <= frequency; ++channel)
        block += u16_le(word(channel));
    for (const int channel : {5, 6, 7, 8})
        block += u32_le(word(channel));
    return block;
}

QByteArray Vt9000Recorder::averages_block(std::uint32_t now) const
{
    QByteArray block;
    for (const int channel : block_order)
        block += u32_le(word_of(channel, inputs(channel, seconds_into_log(now))));
    return block + u16_le(1);
}

// The order here is also the order of words within a reading: CH5 to CH8, CH1 to CH4, then the
// frequency.
std::vector<int> Vt9000Recorder::enabled_channels() const
{
    std::vector<int> channels;
    for (const int channel : block_order) {
        if (setup[setup_at::enabled + slot_of(channel)])
            channels.push_back(channel);
    }
    return channels;
}

int Vt9000Recorder::capacity() const
{
    // A log that fills once stops after the reading with that number; a ring returns to its start on reaching it.
    const qint64 size = qint64{read_u32_le(parameters, parameter_at::log_size)} + (wraps() ? 0 : 1);
    // Memory is shared by the enabled channels: 129,000 words hold 14,333 readings of nine. With
    // none enabled the divisor is 1.
    const qint64 room = memory_words / std::max<qint64>(std::ssize(enabled_channels()), 1);
    // Never below 1, because run_until takes a remainder by it.
    return static_cast<int>(std::max<qint64>(std::min(size, room), 1));
}

bool Vt9000Recorder::wraps() const
{
    return parameters[parameter_at::wraps];
}

std::uint32_t Vt9000Recorder::first_reading_time() const
{
    return issued_ + read_u32_le(parameters, parameter_at::delay);
}

double Vt9000Recorder::seconds_into_log(std::uint32_t now) const
{
    // As a double, a moment before the first reading comes out negative instead of wrapping round.
    return static_cast<double>(now) - first_reading_time();
}

std::uint16_t Vt9000Recorder::word_of(int channel, double value) const
{
    constexpr double full_scale = 65535;
    // By default the value is its own word, which serves the frequency and types outside the
    // table.
    Limits limits{0, full_scale};
    if (is_universal(channel)) {
        const std::size_t type = read_u8(setup, setup_at::type + slot_of(channel));
        if (type == thermocouple && setup[setup_at::linearisation + slot_of(channel)] == millivolt_curve)
            limits = thermocouple_millivolts;
        else if (type < converter_limits.size())
            limits = converter_limits[type];
    } else if (channel != frequency) {
        // CH2 and CH4 measure humidity, CH1 and CH3 temperature.
        limits = converter_limits[channel % 2 == 0 ? humidity : thermistor];
    }
    // Values outside the limits stick at 0 or 65535. On CH1, 18 degrees is (18 + 200) / 1050 of
    // full scale, which gives the word 13606.
    const double fraction = std::clamp((value - limits.low) / (limits.high - limits.low), 0.0, 1.0);
    return static_cast<std::uint16_t>(std::lround(fraction * full_scale));
}

double Vt9000Recorder::process_value(int channel, double value) const
{
    const int slot = slot_of(channel);
    if (!is_universal(channel) || !setup[setup_at::scaled + slot])
        return value;
    const std::size_t type = read_u8(setup, setup_at::type + slot);
    // Types from 4 on have no signal range to scale from, so they keep their measured value even
    // when marked as scaled.
    if (type >= signal_limits.size())
        return value;

    const Limits signal = signal_limits[type];
    const auto high = read_value<float>(setup, setup_at::engineering + 8 * slot, ByteOrder::LowFirst);
    const auto low = read_value<float>(setup, setup_at::engineering + 8 * slot + 4, ByteOrder::LowFirst);
    // Type 3 runs from 4 to 20, so with engineering values 0 and 100 a signal of 12 gives 50.
    // Nothing is clamped: a signal of 2 gives -12.5.
    return low + (high - low) * (value - signal.low) / (signal.high - signal.low);
}

void Vt9000Recorder::watch_alarm(int channel, std::uint16_t word)
{
    // The alarm tables have eight entries, and the frequency would be a ninth.
    if (channel == frequency || !setup[setup_at::alarm_enabled + slot_of(channel)])
        return;
    const int levels = setup_at::alarm_levels + 4 * slot_of(channel);
    // Levels were coded like readings, so words compare directly. A reading equal to a level
    // raises nothing, and the flag stays up when the value returns.
    if (word > read_u16_le(setup, levels) || word < read_u16_le(setup, levels + 2))
        alarm_raised_[channel - 1] = true;
}

} // namespace zento::sim
