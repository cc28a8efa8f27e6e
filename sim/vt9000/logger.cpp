/*
 * Plays the device's end of a framed request-and-reply protocol on a serial port. Incoming bytes
 * are collected until a whole frame with a matching checksum stands at the front; the recorder is
 * then brought up to the present, the request is answered and the reply framed and sent. Answering
 * tries the boot loader first, then the blocks that can merely be read, then the commands that
 * change something. The recorder holds the mission and the log, the unit the rest, while a clock
 * offset, a stream position and a loader flag carry over from one request to the next.
 */
#include "sim/vt9000/logger.h"

#include "platform/bytes.h"
#include "platform/ports.h"
#include "sim/checksums.h"

namespace zento::sim {
namespace {

enum Code {
    Ack = 1,
    Nak = 2,
    Done = 3,
    Data = 4,
    Error = 5,
    Identify = 6,
    ReadClock = 7,
    ReadLive = 8,
    ReadTiming = 9,
    ReadSetup = 10,
    SetSetup = 11,
    ReadParameters = 12,
    SetParameters = 13,
    Start = 14,
    Stop = 15,
    ReadLogState = 16,
    DumpLog = 17,
    ReadAverages = 18,
    ReadFactoryCalibration = 19,
    SetFactoryCalibration = 20,
    ReadSystem = 21,
    ReadUserCalibration = 22,
    SetUserCalibration = 23,
    ReadUnits = 24,
    SetUnits = 25,
    SetDisplayFitted = 26,
    SetBatteryDate = 27,
    SetUserManifest = 28,
    ReadUserManifest = 29,
    SetOwnerManifest = 30,
    ReadOwnerManifest = 31,
    ReadFirstUse = 32,
    ReadAlarms = 33,
    ChangeMode = 34,
    DumpRange = 35,
    ReadParameters2 = 52,
    SetParameters2 = 53,
    SetInputsFitted = 242,
    ReadSleepCount = 243,
    LoaderReset = 244,
    LoaderErase = 245,
    LoaderWrite = 246,
    LoaderRead = 247,
    EnterLoader = 248,
    SetBaudRate = 249,
    ResetToNew = 252,
    ReadVersion = 253,
    MasterReset = 254,
};

enum Refusal : char { InvalidParameter = 1, OutOfSequence = 2, WrongPassword = 4 };

constexpr char frame_start = '\x55';
constexpr char frame_end = '\xAA';
// Start mark, code, length byte, two checksum bytes and end mark.
constexpr int frame_overhead = 6;
constexpr int packet_size = 128;
constexpr int largest_range = 248;
constexpr int program_block_size = 128;
constexpr int calibration_date_at = 112;
constexpr int small_memory_words = 63'000;

Vt9000Frame acknowledge()
{
    // A frame can't be empty, because its length byte holds the size less one, so a bare
    // acknowledgement carries one zero byte.
    return {Ack, QByteArray(1, '\0')};
}

Vt9000Frame refuse(Refusal reason)
{
    return {Error, QByteArray(1, reason)};
}

// The length byte holds the size less one, so 1 to 256 bytes of data fit and a manifest of 256
// goes out as 255. The checksum covers code, length and data but neither mark. An acknowledgement
// is 55 01 00 00, two checksum bytes and AA.
QByteArray framed(const Vt9000Frame& frame)
{
    QByteArray body;
    body.append(static_cast<char>(frame.code)).append(static_cast<char>(frame.data.size() - 1)).append(frame.data);
    return frame_start + body + u16_le(frame_crc(body)) + frame_end;
}

std::uint32_t stamp(DayNumber moment)
{
    return static_cast<std::uint32_t>(seconds_between(epoch_2000, moment));
}

QByteArray mid_scale_words(int count)
{
    return u16_le(0x8000).repeated(count);
}

// The length depends on the revision: 118 bytes at first, 126 from revision 7 and 142 from
// revision 22. A host that writes the block must send exactly that many.
QByteArray new_factory_calibration(int revision)
{
    // The four zero bytes at 112 keep the place of the calibration date.
    QByteArray block = mid_scale_words(calibration_date_at / 2) + u32_le(0) + u16_le(0);
    if (revision >= 7)
        block += u16_le(412).repeated(4);
    if (revision >= 22)
        block += mid_scale_words(8);
    return block;
}

} // namespace

Vt9000Logger::Vt9000Logger(QString serial, int revision) : serial_(std::move(serial)), revision_(revision)
{
    const DayNumber today = day_number(date_of(the_clock().now()));
    unit.battery_date = unit.first_use = today - 60;
    unit.user_calibration = mid_scale_words(18);
    unit.factory_calibration = new_factory_calibration(revision);
    // Overwrites four bytes inside the factory block, so that block must have been built by now.
    set_calibration_date(today - 90);
    recorder.state = unused_state();
    assign_usb_device({serial_, "QMX Series Data Logger", port()});
}

void Vt9000Logger::run_mission(const Vt9000Mission& mission, int readings)
{
    recorder.configure(mission);
    // Reading n falls n - 1 periods after the delay has passed. With ten readings a minute apart
    // and no delay the start lies 540 seconds back, and the tenth is due just now. The period
    // comes from the parameters, so the mission has to be configured first.
    recorder.start(clock() - mission.delay_seconds - (readings - 1) * recorder.period());
    recorder.run_until(clock());
}

void Vt9000Logger::set_calibration_date(DayNumber date)
{
    unit.factory_calibration.replace(calibration_date_at, 4, u32_le(stamp(date)));
}

void Vt9000Logger::set_manifests(const QString& user, const QString& owner)
{
    // Padding and cutting to the present size keeps the block's length, which is what a later
    // write is checked against.
    unit.user_manifest = user.toLatin1().leftJustified(unit.user_manifest.size(), ' ', true);
    unit.owner_manifest = owner.toLatin1().leftJustified(unit.owner_manifest.size(), ' ', true);
}

std::vector<int> Vt9000Logger::request_codes() const
{
    std::vector<int> codes;
    for (const Vt9000Frame& request : requests)
        codes.push_back(request.code);
    return codes;
}

void Vt9000Logger::receive(const QByteArray& bytes)
{
    received_ += bytes;
    // Seven bytes make the smallest whole frame, so the code and length bytes can be read below.
    while (received_.size() > frame_overhead) {
        const int data_size = read_u8(received_, 2) + 1;
        // Waits for the rest only behind a start mark; other leading bytes fall through and are
        // dropped.
        if (received_[0] == frame_start && received_.size() < data_size + frame_overhead)
            return;
        const Vt9000Frame request{read_u8(received_, 1), received_.mid(3, data_size)};
        // Framing the parsed parts again and comparing checks the start mark, checksum and end
        // mark in one go.
        if (!received_.startsWith(framed(request))) {
            // Drops a single byte, not the supposed frame, since a real frame may begin inside it.
            received_.remove(0, 1);
            continue;
        }
        received_.remove(0, data_size + frame_overhead);
        requests.push_back(request);

        // Readings due by now are taken before the request acts, so a stop keeps them and a block
        // that is read includes them.
        recorder.run_until(clock());
        Vt9000Frame reply = answer(request);
        // The request has already taken effect here, and a changed reply still goes out with a
        // matching checksum.
        if (tamper)
            tamper(request, reply);
        send(framed(reply));
    }
}

std::uint32_t Vt9000Logger::clock() const
{
    // The offset is zero until a start command brings the host's time.
    return static_cast<std::uint32_t>(stamp(the_clock().now()) + clock_offset_);
}

// In this state a start doesn't ask for the passcode.
Vt9000Recorder::State Vt9000Logger::unused_state() const
{
    return revision_ >= 18 ? Vt9000Recorder::New : Vt9000Recorder::Nap;
}

Vt9000Frame Vt9000Logger::answer(const Vt9000Frame& request)
{
    const auto& [code, data] = request;
    // Once in the loader, other commands get no further than this until a loader reset. Reading
    // the program works outside it too.
    if (in_boot_loader_ || code == LoaderRead)
        return boot_loader(request);
    // Must come before the lookup below, which would answer the read at any revision.
    if ((code == ReadParameters2 || code == SetParameters2) && revision_ < 18)
        return refuse(InvalidParameter);
    if (const std::optional<QByteArray> block = block_to_read(code))
        return {code, *block};

    switch (code) {
    case SetSetup:
        return store_mission(recorder.setup, data);
    case SetUnits:
        return store_mission(recorder.units, data);
    case SetParameters:
    case SetParameters2:
        return store_mission(recorder.parameters, data);
    case SetUserManifest:
        return store(unit.user_manifest, data);
    case SetOwnerManifest:
        return store(unit.owner_manifest, data);
    case SetUserCalibration:
        return store(unit.user_calibration, data);
    case SetFactoryCalibration:
        return store(unit.factory_calibration, data);
    case SetBatteryDate:
        if (data.size() != 4)
            return refuse(InvalidParameter);
        unit.battery_date = add_seconds(epoch_2000, read_u32_le(data));
        return acknowledge();
    case Start:
        return start(data);
    case Stop:
        return stop(data);
    case ChangeMode:
        return change_mode(data);
    case DumpRange:
        return dump_range(data);
    case DumpLog:
    case Ack:
    case Nak:
        return stream(code);
    case SetDisplayFitted:
    case SetInputsFitted:
    case ResetToNew:
    case EnterLoader:
        return service(request);
    case SetBaudRate: // A pseudo-terminal has no speed.
    case MasterReset:
        return acknowledge();
    default:
        return refuse(InvalidParameter);
    }
}

// An empty result means that the code is no read request, and the caller goes on to the commands.
std::optional<QByteArray> Vt9000Logger::block_to_read(int code) const
{
    switch (code) {
    case Identify:
        return unit.identity;
    case ReadVersion:
        return "RM-8817-" + QByteArray::number(revision_).rightJustified(2, '0');
    case ReadClock:
        return u32_le(clock());
    case ReadSleepCount:
        // The period is never below 1, so this can't divide by zero.
        return u32_le(clock() % recorder.period());
    case ReadFirstUse:
        return u32_le(stamp(unit.first_use));
    case ReadSystem:
        return system_block();
    case ReadTiming:
        return u16_le(100).repeated(revision_ >= 22 ? 13 : 9);
    case ReadLive:
        // The full block has 142 bytes; older revisions lack the last 16, the four wide words of
        // CH5 to CH8.
        return recorder.live_block(clock()).left(revision_ >= 24 ? 142 : 126);
    case ReadAverages:
        return recorder.averages_block(clock());
    case ReadAlarms:
        return recorder.alarm_block();
    case ReadLogState:
        return recorder.log_state_block();
    case ReadSetup:
        return recorder.setup;
    case ReadUnits:
        return recorder.units;
    case ReadParameters:
    case ReadParameters2:
        return recorder.parameters;
    case ReadUserManifest:
        return unit.user_manifest;
    case ReadOwnerManifest:
        return unit.owner_manifest;
    case ReadUserCalibration:
        return unit.user_calibration;
    case ReadFactoryCalibration:
        return unit.factory_calibration;
    default:
        return std::nullopt;
    }
}

QByteArray Vt9000Logger::system_block() const
{
    constexpr bool externally_powered = true, sensor_present = true, onboard_memory = true;
    QByteArray block;
    for (const bool flag : {unit.battery_low, externally_powered, unit.inputs_1_2_fitted, unit.inputs_3_4_fitted,
                            sensor_present, sensor_present, onboard_memory, recorder.memory_words > small_memory_words})
        block += char{flag};
    // First and last byte address of the log. With 129,000 words that is 2048 and 2048 + 258,000 -
    // 1 = 260,047.
    block += u32_le(log_memory_start) + u32_le(log_memory_start + 2 * recorder.memory_words - 1);
    return block + u16_le(unit.display_fitted) + u32_le(stamp(unit.battery_date)) + u16_le(unit.bad_calibration);
}

Vt9000Frame Vt9000Logger::store(QByteArray& block, const QByteArray& data)
{
    // Blocks keep their length for life, so readers can rely on fixed positions in them.
    if (data.size() != block.size())
        return refuse(InvalidParameter);
    block = data;
    return acknowledge();
}

/// The log means nothing under another set-up, so it goes.
Vt9000Frame Vt9000Logger::store_mission(QByteArray& block, const QByteArray& data)
{
    if (recorder.state == Vt9000Recorder::Logging)
        return refuse(OutOfSequence);
    // A block of the wrong size is refused below, and the log must survive that.
    if (data.size() == block.size())
        recorder.erase_log();
    return store(block, data);
}

Vt9000Frame Vt9000Logger::start(const QByteArray& data)
{
    // Four bytes of passcode, then four of the host's time.
    if (data.size() != 8)
        return refuse(InvalidParameter);
    if (recorder.state == Vt9000Recorder::Logging)
        return refuse(OutOfSequence);
    // A passcode of zero counts as set, because the test asks whether there is one, not what it
    // is.
    if (recorder.state != unused_state() && unit.passcode && unit.passcode != read_u32_le(data))
        return refuse(WrongPassword);

    unit.passcode = read_u32_le(data);
    // Has to precede the recorder's start, which is stamped with the new time. Signed 64-bit
    // arithmetic allows a host whose clock is behind to give a negative offset.
    clock_offset_ = qint64{read_u32_le(data, 4)} - stamp(the_clock().now());
    recorder.start(clock());
    return acknowledge();
}

Vt9000Frame Vt9000Logger::stop(const QByteArray& data)
{
    if (data.size() != 4)
        return refuse(InvalidParameter);
    if (recorder.state != Vt9000Recorder::Logging)
        return refuse(OutOfSequence);
    if (unit.passcode && unit.passcode != read_u32_le(data))
        return refuse(WrongPassword);
    // The log and its count stay, ready to be read out.
    recorder.state = Vt9000Recorder::Monitor;
    return acknowledge();
}

Vt9000Frame Vt9000Logger::change_mode(const QByteArray& data)
{
    const auto mode = Vt9000Recorder::State{read_u8(data)};
    // The remaining states can't be chosen by this command.
    if (mode != Vt9000Recorder::Nap && mode != Vt9000Recorder::Monitor && mode != Vt9000Recorder::Calibrate)
        return refuse(InvalidParameter);
    if (recorder.state == Vt9000Recorder::Logging)
        return refuse(OutOfSequence);
    recorder.state = mode;
    return acknowledge();
}

// The data begins with the password; for the two fitted switches its last byte is the new setting,
// where 1 means fitted.
Vt9000Frame Vt9000Logger::service(const Vt9000Frame& request)
{
    if (!request.data.startsWith(unit.engineering_password))
        return refuse(WrongPassword);

    if (request.code == EnterLoader) {
        in_boot_loader_ = true;
        return {Ack, u32_le(0)};
    }
    if (request.code == ResetToNew) {
        // Clears the log, state and passcode, while set-up, calibrations and manifests stay as
        // they are.
        recorder.erase_log();
        recorder.state = unused_state();
        unit.passcode.reset();
    } else {
        (request.code == SetDisplayFitted ? unit.display_fitted : unit.inputs_1_2_fitted) = request.data.back() == 1;
    }
    return acknowledge();
}

Vt9000Frame Vt9000Logger::dump_range(const QByteArray& data) const
{
    if (!unit.dumps_by_address || data.size() != 8)
        return refuse(InvalidParameter);
    // Widened before subtracting, so an address below the log comes out negative and is refused.
    const qint64 first = qint64{read_u32_le(data)} - log_memory_start;
    // The last address is inclusive, hence the 1. A range that runs past the memory is cut at its
    // end.
    const qint64 end = std::min(qint64{read_u32_le(data, 4)} - log_memory_start + 1, qint64{recorder.memory_words} * 2);
    // The reply repeats the 8 bytes of the request, and with 248 more it fills the 256 that a
    // frame can hold.
    if (first < 0 || end <= first || end - first > largest_range)
        return refuse(InvalidParameter);
    // Memory that hasn't been written yet reads as FF.
    return {Data, data + recorder.memory().mid(first, end - first).leftJustified(end - first, '\xFF')};
}

// A dump command starts at the beginning, Ack moves on one packet and Nak repeats the current one.
// A log of 300 bytes goes out as 128, 128 and 44, then Done; an empty one gives Done at once.
Vt9000Frame Vt9000Logger::stream(int code)
{
    if (code == DumpLog)
        stream_position_ = 0;
    // Ack and Nak mean nothing before the first dump.
    if (!stream_position_)
        return refuse(OutOfSequence);
    if (code == Ack)
        *stream_position_ += packet_size;

    // Goes through memory in storage order, so a ring that has wrapped doesn't begin with its
    // oldest reading.
    const QByteArray packet = recorder.memory().mid(*stream_position_, packet_size);
    return packet.isEmpty() ? Vt9000Frame{Done, QByteArray(1, '\0')} : Vt9000Frame{Data, packet};
}

Vt9000Frame Vt9000Logger::boot_loader(const Vt9000Frame& request)
{
    const auto& [code, data] = request;
    // Without a full address the program's size stands in, which fails the test below.
    const qsizetype address = data.size() >= 4 ? read_u32_le(data) : unit.program.size();
    const bool addressable = address + program_block_size <= unit.program.size();

    if (code == LoaderRead && addressable)
        return {Data, data.left(4) + unit.program.mid(address, program_block_size)};
    // Replaces 128 bytes by 128, so the program keeps its size. The last address accepted is
    // 65,536 - 128 = 65,408.
    if (code == LoaderWrite && addressable && data.size() == 4 + program_block_size)
        unit.program.replace(address, program_block_size, data.mid(4));
    else if (code == LoaderErase)
        unit.program.fill('\xFF');
    else if (code == LoaderReset)
        in_boot_loader_ = false;
    else
        return refuse(InvalidParameter);
    return acknowledge();
}

} // namespace zento::sim
