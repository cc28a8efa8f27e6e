/*
 * Plays a serial device on the master side of a pseudo-terminal, which the host opens through a
 * link. read_from_host() works out when the bytes of a request would have arrived and hands them
 * to receive(). Replies go through send(), which applies the fault plan, sets an arrival time and
 * queues them for deliver_due_replies(). Requests are handled as soon as they are read, and pacing
 * holds back only the replies.
 */
#include "sim/serial_device.h"

#include "platform/failure.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace zento::sim {
namespace {

constexpr int bits_per_byte = 10; // With the start and the stop bit.

// Multiplies before it divides, to lose less than a nanosecond: one byte at 9600 baud takes
// 1,041,666 ns.
std::chrono::nanoseconds exact_byte_time(int baud_rate, qsizetype byte_count)
{
    return std::chrono::nanoseconds(baud_rate > 0 ? std::nano::den * byte_count * bits_per_byte / baud_rate : 0);
}

// Reads errno, so it has to follow the failing call directly.
void require(bool succeeded)
{
    if (!succeeded)
        throw Failure(errno, "zento-sim", "No pseudo-terminal: " + qt_error_string(errno));
}

} // namespace

SerialDevice::SerialDevice()
{
    plug_in();
}

SerialDevice::~SerialDevice()
{
    unplug();
}

QString SerialDevice::port() const
{
    // A link, because the number of a closed pseudo-terminal soon belongs to someone else.
    return folder_.filePath("tty");
}

void SerialDevice::plug_in()
{
    if (master_ >= 0)
        return;

    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    require(master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0);

    // While nobody has the other end open, the master signals a hang-up without end.
    const QByteArray name = ::ptsname(master_);
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios settings{};
    require(slave_ >= 0 && ::tcgetattr(slave_, &settings) == 0);
    ::cfmakeraw(&settings);
    // Raw mode keeps the terminal from echoing or translating bytes. The link comes last, so the
    // port appears only once the terminal is ready.
    require(::tcsetattr(slave_, TCSANOW, &settings) == 0 && QFile::link(name, port()));

    notifier_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SerialDevice::read_from_host);
}

void SerialDevice::unplug()
{
    if (master_ < 0)
        return;
    // A fault can unplug the device from within this notifier's own signal, by way of receive()
    // and send(), so it is switched off now and deleted later.
    notifier_->setEnabled(false);
    notifier_->deleteLater();
    outgoing_.clear();
    QFile::remove(port());
    ::close(std::exchange(slave_, -1));
    ::close(std::exchange(master_, -1));
}

void SerialDevice::set_fault_plan(FaultPlan plan)
{
    fault_plan_ = std::move(plan);
    reply_count_ = 0;
}

void SerialDevice::fail_reply(int reply_number, Fault fault)
{
    set_fault_plan([=](int number, QByteArray&) { return number == reply_number ? fault : Fault::None; });
}

void SerialDevice::fail_from_reply(int reply_number, Fault fault)
{
    set_fault_plan([=](int number, QByteArray&) { return number >= reply_number ? fault : Fault::None; });
}

Clock::Duration SerialDevice::wire_time() const
{
    return std::chrono::duration_cast<Clock::Duration>(wire_time_);
}

Clock::Duration SerialDevice::line_time() const
{
    return std::chrono::duration_cast<Clock::Duration>(line_time_);
}

Clock::Duration SerialDevice::byte_time(qsizetype byte_count) const
{
    return std::chrono::duration_cast<Clock::Duration>(exact_byte_time(baud_rate_, byte_count));
}

void SerialDevice::read_from_host()
{
    char buffer[4096];
    const ssize_t count = ::read(master_, buffer, sizeof buffer);
    if (count <= 0)
        return;
    const std::chrono::nanoseconds length = exact_byte_time(baud_rate_, count);
    wire_time_ += length;
    line_time_ += length;
    // A piece read while earlier ones are still on the paced wire queues behind them. Both times
    // must be set before receive(), because send() relies on them.
    request_starts_ = std::max(request_ends_, the_clock().elapsed());
    request_ends_ = request_starts_ + std::chrono::duration_cast<Clock::Duration>(length);
    receive(QByteArray(buffer, count));
}

void SerialDevice::send(QByteArray reply)
{
    // A reply takes its number before its fault is known, so dropped ones count too.
    const int number = reply_count_++;
    const Fault fault = fault_plan_ ? fault_plan_(number, reply) : Fault::None;
    if (fault == Fault::Unplug)
        unplug();
    // Unplugging has just made the master negative, so that fault leaves here as well. These
    // replies cost no wire time.
    if (fault == Fault::Drop || master_ < 0 || reply.isEmpty())
        return;
    if (fault == Fault::Corrupt)
        reply[reply.size() / 2] ^= 0x10;
    if (fault == Fault::Truncate)
        reply.truncate(reply.size() / 2);

    const std::chrono::nanoseconds length = exact_byte_time(baud_rate_, reply.size());
    wire_time_ += length;
    // A device that answers byte by byte starts once the first byte is in, and ends one byte after the last.
    const Clock::Duration one_byte = byte_time(1);
    const Clock::Duration now = std::max(reply_line_free_at_, the_clock().elapsed());
    Clock::Duration arrival = std::max(now, request_ends_) + std::chrono::duration_cast<Clock::Duration>(length);
    if (answers_each_byte) {
        // With 1 ms per byte and an idle line, a 10-byte request that starts at 0 and a 10-byte
        // reply give max(1 + 10, 10 + 1) = 11 ms, against 20 ms for a device that waits for the
        // whole request.
        arrival =
            std::max({std::max(now, request_starts_ + one_byte) + byte_time(reply.size()), request_ends_ + one_byte});
        line_time_ += std::chrono::duration_cast<std::chrono::nanoseconds>(one_byte);
    } else {
        line_time_ += length;
    }
    reply_line_free_at_ = arrival;
    // The delay holds up the line itself, so later replies stay behind the late one.
    if (fault == Fault::Delay)
        reply_line_free_at_ += fault_delay_;
    outgoing_.push_back({reply_line_free_at_, reply});
    // With others ahead of it in the queue, a delivery is already waiting and will reach this one
    // in turn.
    if (outgoing_.size() == 1)
        deliver_due_replies();
}

void SerialDevice::deliver_due_replies()
{
    while (!outgoing_.empty()) {
        Transmission& next = outgoing_.front();
        Clock::Duration wait = next.arrival - the_clock().elapsed();
        // Timers count whole milliseconds, which would slow every paced exchange down.
        if (wait > 0us && wait < 1ms) {
            std::this_thread::sleep_for(wait);
            wait = 0us;
        }
        if (wait <= 0us) {
            // A failed write counts as zero bytes, and a partial one leaves the rest at the front
            // of the queue.
            next.bytes.remove(0, std::max<ssize_t>(::write(master_, next.bytes.data(), next.bytes.size()), 0));
            wait = 1ms; // If bytes are left, the terminal's buffer is full.
        }
        // Rounding down keeps the timer from overshooting: of 2.6 ms it takes 2, and the next call
        // sleeps through the remaining 0.6.
        if (!next.bytes.isEmpty())
            return the_clock().after(std::chrono::floor<std::chrono::milliseconds>(wait), this,
                                     [this] { deliver_due_replies(); });
        outgoing_.pop_front();
    }
}

} // namespace zento::sim
