/*
 * Simulates a logging tag that is brought up to date when it is used, not by a timer. answer first
 * runs catch_up, then checks the length of the data and offers the request to read; a code that
 * read doesn't know goes on to write. A mission takes state from Asleep to Logging, by way of
 * Waiting if a magnet, a level or a delay has to start it. Readings are worked out afterwards from
 * logging_since, config and temperature, so they belong to the times at which they fell due.
 */
#include "sim/mk3_tag.h"

#include "platform/clock.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace zento::sim {
namespace {

enum Code : std::uint8_t {
    ack = 1,
    unit_id = 4,
    identify = 5,
    tag_data = 7,
    refusal = 49,
    read_calibration = 86,
    set_calibration = 87,
    stop_logging = 91,
    read_factory = 92,
    set_factory = 94,
    read_owner = 108,
    set_owner = 110,
    measure = 113,
    read_first_use = 120,
    read_config = 208,
    set_config = 209,
    read_start = 210,
    read_manifest = 211,
    set_manifest = 212,
    read_alarms = 213,
    dump_log = 214,
    add_reader = 215,
    read_reader = 216,
    read_manifest_line = 217,
    set_manifest_line = 218,
    read_runtime = 223,
    start_logging = 224,
    read_system = 225,
    read_firmware = 226,
    factory_reset = 253,
    test_comms = 254,
    unsupported = 255,
};

enum Reason : char { syntax = 1, wrong_passcode = 2, denied = 3, out_of_sequence = 4, bad_parameter = 5 };

/// The requests that carry data, and how much.
const std::map<std::uint8_t, int> data_sizes = {
    {set_calibration, 13}, {stop_logging, 4},       {set_factory, 6},    {set_owner, 64},  {set_config, 22},
    {set_manifest, 128},   {dump_log, 8},           {add_reader, 32},    {read_reader, 1}, {read_manifest_line, 1},
    {factory_reset, 7},    {set_manifest_line, 65}, {start_logging, 22},
};

constexpr int line_size = 64;
constexpr int manifest_lines = 8;
constexpr int reader_log_slots = 16;
constexpr int longest_dump = 255;
constexpr std::uint16_t vt450_memory = 2048;
constexpr std::int32_t factory_passcode = 591726384;
constexpr std::uint32_t age_when_new = 100 * seconds_per_day;

// Qt's defaults are big-endian and double precision, which would make each float 8 bytes and break
// the sizes in data_sizes. With these settings set_config takes 4 + 4 + 1 + 1 + 2 + 4 + 4 + 2 = 22
// bytes.
void use_wire_format(QDataStream& stream)
{
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
}

template <typename... Fields>
QByteArray pack(Fields... fields)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    use_wire_format(stream);
    (stream << ... << fields);
    return bytes;
}

template <typename... Fields>
void unpack(const QByteArray& bytes, Fields&... fields)
{
    QDataStream stream(bytes);
    use_wire_format(stream);
    (stream >> ... >> fields);
}

Mk3Message refuse(Reason reason)
{
    return {refusal, QByteArray(1, reason)};
}

// Spreads -200 to 200 °C over 16 bits and pins what lies outside to the ends, so that the cast
// doesn't wrap. 5 °C gives 205 / 400 * 65535 = 33586.7, stored as 33587.
std::uint16_t scaled(double celsius)
{
    return std::uint16_t(std::lround(std::clamp((celsius + 200) / 400, 0.0, 1.0) * 65535));
}

} // namespace

// made must stay declared before clock_started and calibrated, which copy it. Subtracting kind
// gives the two models different serial numbers even when they are made at the same moment.
Mk3Tag::Mk3Tag(Model kind)
    : model(kind), identity(kind == VT450T ? "Velmarant-VT450T2007" : "Velmarant-VT451T2007"),
      made(now() - age_when_new - kind), clock_started(made), calibrated(made),
      temperature([](std::int64_t second) { return 5 + 3 * std::sin(double(second) / 4999); })
{
    if (kind == VT450T) {
        firmware = "RM-8823-02";
        config.log_size = vt450_memory;
    }
}

std::uint32_t Mk3Tag::now()
{
    return std::uint32_t(std::llround((the_clock().now() - epoch_2005) * seconds_per_day));
}

// Started by Command, the mission has its first reading one interval after issued and its last one
// now: 100 readings at 60 s put issued 6000 s back. A count above config.log_size is cut short by
// catch_up.
void Mk3Tag::log_since(int sample_seconds, int count)
{
    config.sample_seconds = sample_seconds;
    start = {.issued = now() - std::uint32_t(sample_seconds * count)};
    passcode = factory_passcode;
    owner_set = true;
    first_use = start.issued;
    readings.clear();
    begin_logging(Command, start.issued);
    catch_up();
}

void Mk3Tag::apply_magnet()
{
    // A level or delay that was met before the magnet came must win, so it is settled first.
    catch_up();
    if (state == Waiting && start.by_magnet)
        begin_logging(Magnet, now());
}

void Mk3Tag::begin_logging(StartedBy cause, std::uint32_t when)
{
    state = Logging;
    started_by = cause;
    logging_since = when;
}

// Finds what would have started the mission since the last call. The level is tested once per
// interval and only up to the end of the delay, so a late call can't credit Level with something
// that came after the delay had run out. Issued at 1000 with a delay of 600 s and an interval of
// 60 s, the tests run at 1060, 1120 and so on to 1600, where a level still beats the delay.
void Mk3Tag::watch_triggers()
{
    const std::uint32_t delay_ends = start.issued + std::uint32_t(start.delay_seconds);
    const bool delay_over = start.delay_seconds > 0 && delay_ends <= now();
    const std::uint32_t until = delay_over ? delay_ends : now();
    while (start.by_level && watched_until_ + std::uint32_t(config.sample_seconds) <= until) {
        watched_until_ += std::uint32_t(config.sample_seconds);
        const double celsius = temperature(watched_until_);
        if (celsius > start.high_level || celsius < start.low_level)
            return begin_logging(Level, watched_until_);
    }
    if (delay_over)
        begin_logging(Delay, delay_ends);
}

void Mk3Tag::catch_up()
{
    if (state == Waiting)
        watch_triggers();
    // A start by command waits one interval for the first reading; a magnet, level or delay start
    // is itself the moment of the first. With logging_since 1000 and 60 s that is 1060 against
    // 1000.
    const int intervals_before_first = started_by == Command ? 1 : 0;
    while (state == Logging && readings.size() < config.log_size) {
        const std::int64_t due =
            logging_since + (std::ssize(readings) + intervals_before_first) * std::int64_t(config.sample_seconds);
        if (due > now())
            break;
        readings.push_back(scaled(temperature(due)));
    }
}

Mk3Message Mk3Tag::answer(const Mk3Message& request)
{
    catch_up();
    const auto size = data_sizes.find(request.code);
    // A code without an entry must come with no data, while test_comms takes any length. The
    // handlers index and unpack the data on the strength of this check.
    if (request.code != test_comms && request.data.size() != (size == data_sizes.end() ? 0 : size->second))
        return refuse(syntax);
    const Mk3Message reply = read(request);
    return reply.code != unsupported ? reply : write(request);
}

Mk3Message Mk3Tag::read(const Mk3Message& request) const
{
    const int index = request.data.isEmpty() ? 0 : std::uint8_t(request.data[0]);
    switch (request.code) {
    case identify:
        return {unit_id, identity};
    case read_firmware:
        return {tag_data, firmware};
    case read_factory:
        return {tag_data, pack(made, std::uint8_t(model), high_security)};
    case read_calibration:
        return {tag_data, pack(calibration_offset, calibration_gain, calibrated, std::uint16_t(0))};
    case read_system:
        return {tag_data, pack(now() - clock_started, std::uint8_t(state), false)};
    case read_first_use:
        return {tag_data, pack(first_use)};
    case read_runtime:
        return {tag_data, runtime_block()};
    case read_alarms:
        return {tag_data, alarm_block()};
    case read_config:
        return {tag_data, pack(config.high_alarm, config.low_alarm, config.high_alarm_period, config.low_alarm_period,
                               config.log_size, config.tag_number, config.sample_seconds, config.led_rate)};
    case read_start:
        return {tag_data, pack(start.issued, start.delay_seconds, start.high_level, start.low_level, start.by_magnet,
                               start.by_level)};
    case read_owner:
        return {tag_data, owner_manifest};
    case read_manifest:
        return {tag_data, user_manifest.left(qsizetype{2} * line_size)};
    case read_manifest_line:
        return index < manifest_lines ? Mk3Message{tag_data, user_manifest.mid(qsizetype{index} * line_size, line_size)}
                                      : refuse(bad_parameter);
    case read_reader:
        return index < reader_log.size() ? Mk3Message{tag_data, reader_log[index]} : refuse(bad_parameter);
    case dump_log:
        return dump(request.data);
    case measure:
        return {tag_data, pack(float(temperature(now())))};
    case test_comms: {
        QByteArray counting(request.data.size(), '\0');
        std::iota(counting.begin(), counting.end(), std::uint8_t(1));
        return {tag_data, counting};
    }
    }
    return {unsupported};
}

Mk3Message Mk3Tag::write(const Mk3Message& request)
{
    const QByteArray& data = request.data;
    switch (request.code) {
    case stop_logging:
        return stop_mission(data);
    case start_logging:
        return start_mission(data);
    case set_config:
        if (state != Asleep)
            return refuse(out_of_sequence);
        unpack(data, config.high_alarm, config.low_alarm, config.high_alarm_period, config.low_alarm_period,
               config.log_size, config.tag_number, config.sample_seconds, config.led_rate);
        // Zero would divide by zero in runtime_block and keep watch_triggers from ever moving on.
        config.sample_seconds = std::max(config.sample_seconds, 1);
        break;
    case set_owner:
        // It is programmed once, with the first mission.
        if (passcode)
            return refuse(denied);
        owner_manifest = data;
        owner_set = true;
        break;
    case set_manifest:
        user_manifest.replace(0, data.size(), data);
        break;
    case set_manifest_line:
        if (std::uint8_t(data[0]) >= manifest_lines)
            return refuse(bad_parameter);
        user_manifest.replace(qsizetype{std::uint8_t(data[0])} * line_size, line_size, data.mid(1));
        break;
    case add_reader:
        // Keeps the newest 16, so index 0 is the oldest entry still held.
        if (reader_log.size() == reader_log_slots)
            reader_log.removeFirst();
        reader_log.append(data);
        break;
    case set_calibration:
        unpack(data, calibration_offset, calibration_gain, calibrated);
        break;
    case set_factory: {
        std::uint8_t kind = 0;
        unpack(data, made, kind, high_security);
        model = Model(kind);
        break;
    }
    // Replaces every member: the pass-code, readings and manifests go, and temperature returns to
    // the constructor's curve.
    case factory_reset:
        *this = Mk3Tag(model);
        break;
    default:
        return {unsupported};
    }
    return {ack};
}

// The offered pass-code is compared only if one is set. Readings and pass-code stay, so the log
// can still be dumped and the next mission has to offer the same number.
Mk3Message Mk3Tag::stop_mission(const QByteArray& data)
{
    std::int32_t offered = 0;
    unpack(data, offered);
    if (passcode && offered != *passcode)
        return refuse(wrong_passcode);
    state = Asleep;
    return {ack};
}

// The first mission sets the pass-code and later ones must repeat it, until a factory reset.
// Nothing is changed before both checks have passed.
Mk3Message Mk3Tag::start_mission(const QByteArray& data)
{
    std::int32_t offered = 0;
    Start wanted;
    unpack(data, offered, wanted.issued, wanted.delay_seconds, wanted.high_level, wanted.low_level, wanted.by_magnet,
           wanted.by_level);
    if (passcode && offered != *passcode)
        return refuse(wrong_passcode);
    if (state != Asleep)
        return refuse(out_of_sequence);

    passcode = offered;
    start = wanted;
    if (first_use == 0)
        first_use = start.issued;
    readings.clear();
    reader_log.clear();
    begin_logging(Command, start.issued);
    if (start.by_magnet || start.by_level || start.delay_seconds > 0) {
        state = Waiting;
        started_by = NotYet;
        watched_until_ = start.issued;
    }
    return {ack};
}

// Both addresses are included, and each reading takes two, low byte first. With first_address 256,
// the range 259 to 260 gives offsets 3 and 4: the high byte of reading 1 and the low byte of
// reading 2. An empty log has no valid range.
Mk3Message Mk3Tag::dump(const QByteArray& range) const
{
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    unpack(range, from, to);
    if (from < first_address || to < from || to - from >= longest_dump || to >= first_address + 2 * readings.size())
        return refuse(bad_parameter);
    QByteArray bytes;
    for (std::uint32_t offset = from - first_address; offset <= to - first_address; ++offset)
        bytes.append(char(readings[offset / 2] >> (offset % 2 * 8)));
    return {tag_data, bytes};
}

QByteArray Mk3Tag::runtime_block() const
{
    const double celsius = temperature(now());
    const std::uint32_t running = state == Logging ? now() - logging_since : 0;
    // 0 if the level trigger is off, 1 if it is set but didn't start the log, 2 if it did.
    const auto level_state = std::uint8_t(!start.by_level ? 0 : started_by == Level ? 2 : 1);
    std::uint8_t checksum = 0;
    // Adds both bytes of each reading, modulo 256: 33587 is 0x8333 and adds 0x33 + 0x83 = 0xB6.
    for (const std::uint16_t reading : readings)
        checksum += std::uint8_t(reading + (reading >> 8));

    const QByteArray flags = pack(owner_set, started_by == Magnet, readings.size() >= config.log_size, false, true,
                                  passcode.has_value(), true, false);
    return pack(float(celsius), float(scaled(celsius))) + flags +
           pack(running % std::uint32_t(config.sample_seconds), passcode ? now() - start.issued : 0, logging_since,
                scaled(celsius), std::uint16_t(readings.size()), std::uint8_t(started_by), level_state, checksum,
                std::uint8_t(reader_log.size()), first_address);
}

QByteArray Mk3Tag::alarm_block() const
{
    // Both sides are compared in coded form, so a reading that rounds to the alarm's own code
    // isn't counted: 60 °C is 42598, and counting begins at 42599.
    const auto above =
        std::ranges::count_if(readings, [this](auto value) { return value > scaled(config.high_alarm); });
    const auto below = std::ranges::count_if(readings, [this](auto value) { return value < scaled(config.low_alarm); });
    const auto flags = std::uint8_t((above > 0 ? 1 : 0) | (below > 0 ? 2 : 0));
    return pack(flags, std::uint8_t(0), std::uint16_t(above), std::uint16_t(below), std::uint32_t(0));
}

} // namespace zento::sim
