#pragma once

#include "controls/mk3_tag/frame.h"
#include "platform/clock.h"

#include <functional>

namespace zento {
class SerialLink;
}

namespace zento::mk3 {

/// One request and its reply at a time, with the preamble, the attempts and their time-outs.
class Link {
public:
    Link(SerialLink& port, std::function<void()> on_bytes);

    /// ALL_OK when a sound frame other than a NAK came back, NO_REPLY after four attempts without one, and
    /// UNSPECIFIED_ERROR when the request could not be sent.
    TAG_ERRORS Send_Mk3_Frame_And_Wait(const QByteArray& frame);

    /// The last frame received.
    Comms_Structure received;
    /// Why the last exchange failed.
    QString failure;

    int preamble_count = 3;
    int bad_crc_count = 0;
    int success_count = 0;
    int no_reply_count = 0;

private:
    bool transmit(const QByteArray& frame, Clock::Duration timeout);
    Comms_Structure receive(Clock::Duration timeout);
    TAG_ERRORS clear_the_line();
    bool await_marker(const QByteArray& answer, Clock::Duration timeout);
    QString why_not_sent() const;

    SerialLink& port_;
    std::function<void()> on_bytes_;
    /// Bytes that arrived after the frame last taken from them.
    QByteArray unparsed_;
    /// An attempt went unanswered, so its reply may still be on its way.
    bool replies_overdue_ = false;
    int marker_length_ = 1;
};

} // namespace zento::mk3
