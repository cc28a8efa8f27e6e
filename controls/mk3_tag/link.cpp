#include "controls/mk3_tag/link.h"

#include "platform/bytes.h"
#include "platform/serial_link.h"

#include <numeric>

namespace zento::mk3 {
namespace {

constexpr int attempts = 4;
constexpr auto pause_before_purge = 3ms;
constexpr auto pause_after_purge = 1ms;
constexpr auto gathering_pause = 40ms;
constexpr auto marker_timeout = 1000ms;
constexpr int marker_rounds = 4;
/// No other reply has an odd length above one, so a test pattern of such a length cannot be mistaken for one.
constexpr int shortest_marker = 3;
constexpr int longest_marker = 253;

Clock::Duration reply_timeout(int command)
{
    return command == STOP_LOGGING_WITH_PASSCODE || command == FACTORY_RESET ? 2500ms : 1000ms;
}

} // namespace

Link::Link(SerialLink& port, std::function<void()> on_bytes) : port_(port), on_bytes_(std::move(on_bytes)) {}

TAG_ERRORS Link::Send_Mk3_Frame_And_Wait(const QByteArray& frame)
{
    received = {};
    if (replies_overdue_) {
        const TAG_ERRORS cleared = clear_the_line();
        if (cleared != ALL_OK) {
            if (cleared == NO_REPLY)
                failure = "the line could not be cleared of a late reply: the tag no longer answers its test pattern";
            return cleared;
        }
    }

    const int command = read_u8(frame, 1);
    const Clock::Duration timeout = reply_timeout(command);
    int unanswered = 0, damaged = 0, refused = 0;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        received = {};
        if (!transmit(frame, timeout)) {
            failure = QString("command %1 could not be sent: %2").arg(command).arg(why_not_sent());
            return UNSPECIFIED_ERROR;
        }

        received = receive(timeout);
        if (!received.message_received) {
            ++no_reply_count;
            ++unanswered;
            replies_overdue_ = true;
        } else if (received.rx_crc_bad) {
            ++bad_crc_count;
            ++damaged;
        } else if (received.rx_command != NAK) {
            ++success_count;
            return ALL_OK;
        } else {
            ++refused;
        }
    }
    failure = QString("no sound reply to command %1 in %2 attempts: %3 unanswered, %4 with a bad CRC, %5 NAK")
                  .arg(command)
                  .arg(attempts)
                  .arg(unanswered)
                  .arg(damaged)
                  .arg(refused);
    return NO_REPLY;
}

bool Link::transmit(const QByteArray& frame, Clock::Duration timeout)
{
    if (!port_.is_open())
        return false;
    the_clock().pause(pause_before_purge);
    port_.purge();
    unparsed_.clear();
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
        if (unparsed_.isEmpty()) {
            unparsed_ = port_.read_some(deadline - clock.elapsed());
            if (unparsed_.isEmpty())
                break;
            on_bytes_();
        }
        unparsed_.remove(0, Parse_Mk3_Received_Bytes(frame, unparsed_));
        if (std::exchange(first_bytes, false))
            clock.pause(gathering_pause);
    }
    return frame;
}

// A reply names neither its request nor the memory it holds, so the late answer to an unanswered attempt would pass
// for the answer to whatever is asked next, such as the next block of a log. The tag answers in turn: once a test
// pattern of a length not asked for before has come back to its first sending, nothing older is still under way.
TAG_ERRORS Link::clear_the_line()
{
    for (int round = 0; round < marker_rounds; ++round) {
        marker_length_ = marker_length_ + 2 > longest_marker ? shortest_marker : marker_length_ + 2;
        QByteArray request(marker_length_, '\0');
        Build_Mk3_Command_Frame(TEST_COMMS, request);
        QByteArray answer(marker_length_, '\0');
        std::iota(answer.begin(), answer.end(), char(1));

        bool answered = false;
        for (int attempt = 0; attempt < attempts && !answered; ++attempt) {
            if (!transmit(request, marker_timeout)) {
                failure = "the test pattern could not be sent: " + why_not_sent();
                return UNSPECIFIED_ERROR;
            }
            answered = await_marker(answer, marker_timeout);
            if (answered && attempt == 0) {
                replies_overdue_ = false;
                return ALL_OK;
            }
        }
        // A tag that does not answer at all is gone; one that answered late may still have an answer on its way.
        if (!answered)
            return NO_REPLY;
    }
    return NO_REPLY;
}

QString Link::why_not_sent() const
{
    return port_.is_open() ? port_.error_text() : QString("the port is closed");
}

bool Link::await_marker(const QByteArray& answer, Clock::Duration timeout)
{
    Clock& clock = the_clock();
    const Clock::Duration deadline = clock.elapsed() + timeout;
    while (clock.elapsed() < deadline) {
        const Comms_Structure frame = receive(deadline - clock.elapsed());
        if (!frame.message_received)
            return false;
        if (!frame.rx_crc_bad && frame.rx_message_data == answer)
            return true;
    }
    return false;
}

} // namespace zento::mk3
