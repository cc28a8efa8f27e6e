/*
 * Opens a logger's serial port and exchanges requests and replies over it, with retries and time
 * limits. `transact`, on which `read` and `write` build, opens the port, sends through
 * `Send_Command` and closes it again; each attempt purges the port, writes the frame and collects
 * bytes until `take_frame` finds a reply. Waiting, reading and writing run inside `call_host`,
 * whose flag makes `Open_Device` refuse a command started in the meantime. `stop_requested` ends
 * an exchange at its next read and blocks new openings while it is set.
 */
#include "controls/vt9000/link.h"

#include "platform/ports.h"
#include "platform/serial_link.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace zento::vt9000 {
namespace {

using std::chrono::duration;
using std::chrono::duration_cast;

constexpr auto pause_before_retry = 25ms;
// The largest frame is 3 header, 256 data and 3 trailer bytes, counted at ten bits each on the
// line.
constexpr int bits_in_largest_frame = 262 * 10;

/// The pauses that the logger needs around a request, and the time that it is given to reply.
struct Timing {
    Clock::Duration before_sending;
    Clock::Duration after_sending;
    Clock::Duration reply;
};

Timing timing_of(Pace pace, FT_BaudRate baud_rate, float message_timeout_s)
{
    const duration<float> reply(pace == Pace::Quick ? message_timeout_s / 4 : message_timeout_s);
    Timing timing{2ms, 1ms, duration_cast<Clock::Duration>(reply)};
    // The baud rate is tested first, so at 9600 a slow pace gets these pauses and the ordinary
    // reply time, not the fixed 3 s.
    if (baud_rate == BAUD_9600)
        timing = {20ms, 500ms, timing.reply};
    else if (pace == Pace::Slow)
        timing = {50ms, 250ms, 3s};
    if (message_timeout_s > default_message_timeout)
        timing.after_sending += 20ms;
    return timing;
}

std::optional<SerialLink::FlowControl> serial_flow_control(FT_Flow_Control flow)
{
    switch (flow) {
    case FT_FLOW_NONE:
        return SerialLink::FlowControl::None;
    case FT_FLOW_RTS_CTS:
        return SerialLink::FlowControl::RtsCts;
    case FT_FLOW_XON_XOFF:
        return SerialLink::FlowControl::XonXoff;
    case FT_FLOW_DTR_DSR:
        break;
    }
    return std::nullopt;
}

QString seconds_since_midnight()
{
    return QString::number(std::fmod(the_clock().precise_now(), 1) * seconds_per_day, 'f', 3);
}

} // namespace

Link::Link(std::function<void()> on_bad_crc) : on_bad_crc_(std::move(on_bad_crc)), port_(make_serial_link()) {}

// Defined here because the header only declares `SerialLink`, and destroying the pointer needs the
// complete type.
Link::~Link() = default;

DeviceStatus Link::Open_Device(const QString& serial)
{
    // This test comes before anything touches the port, which still belongs to the waiting
    // command.
    if (in_host_)
        return fail(VT9000_BUSY, "another command is waiting for its reply");
    debug.Write_Debug_Line("Attempting to Open Port");
    if (stop_requested) {
        debug.Write_Debug_Line("Stop now enabled");
        return fail(VT9000_STOPPED, "the process was stopped");
    }

    DeviceStatus status = open_once(serial);
    // One failure is forgiven. `open_once` closes the port first, so the second try starts afresh,
    // and its reason is the one reported.
    if (!status)
        status = open_once(serial);
    debug.Write_Debug_Line((status ? "Port Open, Handle = " : "Port closed, Handle = ") + handle_text());
    return status;
}

DeviceStatus Link::open_once(const QString& serial)
{
    Close_Device();
    const std::optional<UsbDevice> logger = find_usb_device(serial);
    if (!logger)
        return fail(FT_DEVICE_NOT_FOUND, "no USB device has the serial number " + serial);
    const std::optional<SerialLink::FlowControl> flow = serial_flow_control(flow_control);
    if (!flow)
        return fail(FT_NOT_SUPPORTED, "the port cannot use DTR/DSR flow control");

    if (!port_->open(logger->device, baud_rate, *flow)) {
        // The device can vanish between the search and the opening, which is reported like one
        // that was never found.
        const bool gone = port_->error() == SerialLink::Error::NotFound;
        return fail(gone ? FT_DEVICE_NOT_FOUND : FT_DEVICE_NOT_OPENED,
                    logger->device + " cannot be opened: " + port_->error_text());
    }
    port_->request_low_latency();
    ++openings_;
    return DeviceStatus::success();
}

void Link::Close_Device()
{
    port_->close();
}

bool Link::is_open() const
{
    return port_->is_open();
}

QString Link::handle_text() const
{
    // Only successful openings are counted, in hexadecimal: the tenth shows as "A", a closed port
    // as "0".
    return QString::number(is_open() ? openings_ : 0, 16).toUpper();
}

Reply Link::Send_Command(VT9000_COMMANDS command, QByteArray payload, ExchangeOptions options)
{
    // `FT_OK` is 0, so only a failure enters the branch. The payload is then still unframed, and
    // its size is the one the caller asked for.
    if (const FT_ERRORS status = Build_Frame(command, payload))
        return {fail(status, QString("a request of %1 bytes does not fit in a frame").arg(payload.size()))};

    // The count covers all attempts of this exchange. It turns a final time-out into a CRC error
    // if any damaged frame arrived on the way.
    rejected_frames_ = 0;
    for (int number = 1;; ++number) {
        const bool last = number >= options.attempts;
        Reply reply = attempt(payload, options, last);
        if (reply.status.code != FT_TIMEOUT && number > 1) {
            // This may be the late answer to the first attempt. Its twin must not pass for the next command's reply.
            await_stragglers();
        }
        if (reply.status.code == FT_TIMEOUT && last && rejected_frames_ > 0)
            return {fail(FT_RECEIVED_BAD_CRC,
                         QString("command %1 got no reply with a right CRC in %2 attempts").arg(command).arg(number))};
        if (reply.status.code == FT_TIMEOUT && last)
            return {fail(FT_TIMEOUT, QString("no reply to command %1 in %2 attempts").arg(command).arg(number))};
        // Only a time-out is repeated. A stop, or a CRC error that the caller asked to see, ends
        // the exchange at once.
        if (reply.status.code != FT_TIMEOUT)
            return reply;
        ++retry_count;
        pause(pause_before_retry);
    }
}

Reply Link::attempt(const QByteArray& frame, ExchangeOptions options, bool last)
{
    const Timing timing = timing_of(options.pace, baud_rate, message_timeout_s);
    pause(timing.before_sending);
    // Purging after the pause also discards what arrived during it, so that an old reply is not
    // taken for the answer to this request.
    port_->purge();
    // A request that cannot be written gets no reply, and is reported as that.
    call_host([&] { port_->write(frame, write_timeout); });
    pause(timing.after_sending);

    const QString start = seconds_since_midnight();
    Reply reply = receive(timing.reply, options.report_bad_crc);
    if (reply.status.code == FT_TIMEOUT) {
        const QString outcome = last ? "TimeOUT - Give UP" : "TimeOUT try again";
        debug.Write_Debug_Line(outcome + ":  Timer = " + seconds_since_midnight() + ", tStart =" + start);
    }
    return reply;
}

Reply Link::receive(Clock::Duration timeout, bool report_bad_crc)
{
    const Clock::Duration deadline = the_clock().elapsed() + timeout;
    QByteArray received;
    for (;;) {
        // At least 1 ms keeps the upper bound of the clamp above its lower one and stops a zero
        // time-out from turning the loop into a busy wait.
        const Clock::Duration longest_read = std::max(read_timeout, 1ms);
        // With 700 ms to reply and reads of 300 ms, a silent logger is read for 300, 300 and then
        // 100 ms. Past the deadline the wait is 0.
        const Clock::Duration wait = std::clamp<Clock::Duration>(deadline - the_clock().elapsed(), 0us, longest_read);
        call_host([&] { received += port_->read_some(wait); });
        if (stop_requested)
            return {fail(VT9000_STOPPED, "the process was stopped while waiting for a reply")};

        Reply reply = take_frame(received);
        // One read may bring several frames, so damaged ones are taken out until a good one or an
        // incomplete rest remains. They do not extend the deadline.
        for (; reply.status.code == FT_RECEIVED_BAD_CRC; reply = take_frame(received)) {
            call_host(on_bad_crc_);
            debug.Write_Debug_Line("A reply with a wrong CRC was rejected");
            ++rejected_frames_;
            if (report_bad_crc)
                return reply;
        }
        // The deadline is tested after the buffer, so a reply that came with the last read still
        // counts.
        if (reply.status.ok() || !is_open() || the_clock().elapsed() >= deadline)
            return reply;
    }
}

Reply Link::transact(const QString& serial, VT9000_COMMANDS command, const QByteArray& payload, Pace pace)
{
    // The guard must exist before the opening: it notes whether this command is nested, and it
    // closes the port on every way out.
    const CloseGuard guard(*this);
    if (DeviceStatus status = Open_Device(serial); !status)
        return {std::move(status)};
    return Send_Command(command, payload, {.pace = pace});
}

Reply Link::read(const QString& serial, VT9000_COMMANDS command, int size, Pace pace)
{
    Reply reply = transact(serial, command, no_data(), pace);
    if (!reply.status)
        return reply;
    // A refusal has to be recognised before the size is compared, or it would pass for a reply of
    // the wrong length.
    if (DeviceStatus refused = refusal(reply); !refused)
        return {std::move(refused)};
    if (reply.data.size() != size)
        return {fail(
            VT9000_UNEXPECTED_REPLY,
            QString("the reply to command %1 holds %2 bytes, not %3").arg(command).arg(reply.data.size()).arg(size))};
    return reply;
}

DeviceStatus Link::write(const QString& serial, VT9000_COMMANDS command, const QByteArray& payload, Pace pace)
{
    const Reply reply = transact(serial, command, payload, pace);
    if (DeviceStatus status = refusal(reply); !status)
        return status;
    if (reply.code != cACK)
        return fail(
            VT9000_UNEXPECTED_REPLY,
            QString("command %1 was answered with code %2, not an acknowledgement").arg(command).arg(reply.code));
    return DeviceStatus::success();
}

DeviceStatus Link::fail(FT_ERRORS code, const QString& reason) const
{
    debug.Write_Debug_Line(QString("Failed (%1): ").arg(code) + reason);
    return DeviceStatus::fault(code, reason);
}

DeviceStatus Link::refusal(const Reply& reply) const
{
    // A failed exchange keeps its own reason and is not logged again here.
    if (!reply.status)
        return reply.status;
    const FT_ERRORS status = Get_Device_Error(reply);
    if (status == FT_OK)
        return DeviceStatus::success();
    static constexpr std::pair<FT_ERRORS, const char*> refusals[] = {
        {VT9000_INVALID_PARAMETER, "a parameter is out of range"},
        {VT9000_COMMAND_SEQUENCE_ERROR, "the command is out of sequence"},
        {VT9000_BAD_CALIBRATION, "its calibration is bad"},
        {VT9000_INCORRECT_PASSWORD, "the password is wrong"},
    };
    for (const auto& [code, reason] : refusals) {
        if (code == status)
            return fail(status, QString("the logger refused the command: ") + reason);
    }
    // An error number without a text of its own is shown unsigned, so 200 does not appear as -56.
    return fail(status,
                QString("the logger refused the command with error %1").arg(int(std::uint8_t(reply.data.at(0)))));
}

void Link::pause(Clock::Duration length)
{
    call_host([length] { the_clock().pause(length); });
}

void Link::await_stragglers()
{
    // Multiplying first keeps the precision: at 76800 baud 2620 bits take about 34 ms, so the wait
    // is about 68 ms. The lower limit of 1 avoids a division by zero.
    const Clock::Duration largest_frame = Clock::Duration(1s) * bits_in_largest_frame / std::max<int>(baud_rate, 1);
    pause(2 * largest_frame);
}

void Link::call_host(const std::function<void()>& code)
{
    // The rollback restores the earlier value instead of clearing it, so a nested call leaves the
    // flag set for the outer one. It also works when the code throws.
    const QScopedValueRollback in_host(in_host_, true);
    code();
}

} // namespace zento::vt9000
