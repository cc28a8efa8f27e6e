#include "controls/mk3_tag/link.h"

#include "platform/bytes.h"
#include "platform/serial_link.h"

namespace zento::mk3 {
namespace {

constexpr int attempts = 4;
constexpr auto pause_before_purge = 3ms;
constexpr auto pause_after_purge = 1ms;
constexpr auto gathering_pause = 40ms;

Clock::Duration reply_timeout(int command)
{
    return command == STOP_LOGGING_WITH_PASSCODE || command == FACTORY_RESET ? 2500ms : 1000ms;
}

} // namespace

Link::Link(SerialLink& port, std::function<void()> on_bytes) : port_(port), on_bytes_(std::move(on_bytes)) {}

TAG_ERRORS Link::Send_Mk3_Frame_And_Wait(const QByteArray& frame)
{
    const Clock::Duration timeout = reply_timeout(read_u8(frame, 1));
    int unanswered = 0;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        received = {};
        if (!transmit(frame, timeout))
            return UNSPECIFIED_ERROR;

        received = receive(timeout);
        if (!received.message_received) {
            ++no_reply_count;
            ++unanswered;
        } else if (received.rx_crc_bad) {
            ++bad_crc_count;
        } else if (received.rx_command != NAK) {
            ++success_count;
            discard_late_replies(unanswered, timeout);
            return ALL_OK;
        }
    }
    return NO_REPLY;
}

bool Link::transmit(const QByteArray& frame, Clock::Duration timeout)
{
    if (!port_.is_open())
        return false;
    the_clock().pause(pause_before_purge);
    port_.purge();
    the_clock().pause(pause_after_purge);
    return port_.write(QByteArray(preamble_count + 1, preamble_byte), timeout) && port_.write(frame, timeout);
}

Comms_Structure Link::receive(Clock::Duration timeout)
{
    Clock& clock = the_clock();
    const Clock::Duration deadline = clock.elapsed() + timeout;
    Comms_Structure frame;
    bool first_bytes = true;
    while (!frame.message_received && clock.elapsed() < deadline) {
        const QByteArray bytes = port_.read_some(deadline - clock.elapsed());
        if (bytes.isEmpty())
            break;
        on_bytes_();
        Parse_Mk3_Received_Bytes(frame, bytes);
        if (std::exchange(first_bytes, false))
            clock.pause(gathering_pause);
    }
    return frame;
}

// A reply does not say which request it answers. If the one just taken was the late answer to an earlier attempt, its
// twin is still under way, and would pass for the next block of a download.
void Link::discard_late_replies(int count, Clock::Duration timeout)
{
    while (count > 0 && receive(2 * timeout).message_received)
        --count;
}

} // namespace zento::mk3
