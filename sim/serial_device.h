#pragma once

#include "platform/clock.h"

#include <QByteArray>
#include <QObject>
#include <QTemporaryDir>

#include <deque>
#include <memory>

class QSocketNotifier;

namespace zento::sim {

/// What goes wrong with one reply.
enum class Fault {
    None,
    Drop,     ///< It is never sent.
    Corrupt,  ///< A bit in its middle flips.
    Truncate, ///< Only its first half is sent.
    Delay,    ///< It is sent late, by set_fault_delay().
    Unplug,   ///< The device vanishes instead of sending it.
};

/// A device at the far end of a pseudo-terminal. It lives on the event loop and takes its time from the_clock(), so a
/// test can hold it in the same thread as the code that talks to it.
class SerialDevice : public QObject {
public:
    /// Gets the number of each reply, counted from 0 when the plan was set, and may also rewrite the reply.
    using FaultPlan = std::function<Fault(int reply_number, QByteArray& reply)>;

    SerialDevice();
    ~SerialDevice() override;

    /// The device to open. It stays the same, and does not exist while the device is unplugged.
    QString port() const;

    void unplug();
    void plug_in();

    void set_fault_plan(FaultPlan plan);
    void fail_reply(int reply_number, Fault fault);
    void fail_from_reply(int reply_number, Fault fault);
    void set_fault_delay(Clock::Duration delay) { fault_delay_ = delay; }
    int reply_count() const { return reply_count_; }

    /// Makes requests and replies take as long as at that baud rate; 0 makes them instant. The two directions are
    /// paced apart, as on a real line.
    void pace(int baud_rate) { baud_rate_ = baud_rate; }

    /// How long all bytes so far, both ways, have spent on the paced wire.
    Clock::Duration wire_time() const;

    /// The least that the exchanges so far could have taken on the paced line: every request, and what of each reply
    /// could not travel while its request was still coming in.
    Clock::Duration line_time() const;

protected:
    /// Bytes from the host, in pieces of any size.
    virtual void receive(const QByteArray& bytes) = 0;

    void send(QByteArray reply);

    /// Set by a device that answers each byte as soon as it has it, so that its replies travel while the request is
    /// still coming in. Any other device answers once the request is complete.
    bool answers_each_byte = false;

private:
    struct Transmission {
        Clock::Duration arrival;
        QByteArray bytes;
    };

    void read_from_host();
    void deliver_due_replies();
    Clock::Duration byte_time(qsizetype byte_count) const;

    QTemporaryDir folder_;
    int master_ = -1;
    int slave_ = -1;
    QSocketNotifier* notifier_ = nullptr;

    FaultPlan fault_plan_;
    Clock::Duration fault_delay_ = 5s;
    int reply_count_ = 0;

    int baud_rate_ = 0;
    std::chrono::nanoseconds wire_time_{};
    std::chrono::nanoseconds line_time_{};
    /// When the last bytes from the host have arrived, and when the first of them did.
    Clock::Duration request_ends_{};
    Clock::Duration request_starts_{};
    /// When the line to the host is free again.
    Clock::Duration reply_line_free_at_{};
    std::deque<Transmission> outgoing_;
};

} // namespace zento::sim
