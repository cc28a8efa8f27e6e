#pragma once

#include "platform/clock.h"

#include <QByteArray>
#include <QObject>

#include <memory>
#include <optional>

class QSerialPort;

namespace zento {

/// A serial port with 8 data bits, no parity and one stop bit. Its waits run the event loop, on the_clock().
/// The modem lines are virtual so that a test can watch and drive them: a pseudo-terminal has none.
class SerialLink : public QObject {
    Q_OBJECT

public:
    enum class Error { None, NotFound, Busy, NotPermitted, Lost, Other };
    enum class FlowControl { None, RtsCts, XonXoff };

    SerialLink();
    ~SerialLink() override;

    /// Opens with empty buffers, and puts RTS and DTR as they were last set; the system raises both on opening.
    bool open(const QString& device, int baud_rate, FlowControl flow_control = FlowControl::None);
    void close();
    bool is_open() const;

    /// Why the last open failed, or Lost when the device went away since. The text is meant for the log.
    Error error() const { return error_; }
    QString error_text() const { return error_text_; }

    /// Asks a USB adapter to pass bytes on without delay. Best effort.
    void request_low_latency();

    /// False when the bytes have not all been handed to the driver in time.
    bool write(QByteArrayView bytes, Clock::Duration timeout);

    /// Waits for `count` bytes; gives fewer when the time runs out or the device is lost.
    QByteArray read(qsizetype count, Clock::Duration timeout);

    /// Waits for at least one byte, and gives all that have arrived.
    QByteArray read_some(Clock::Duration timeout);

    /// Throws away whatever has not been read or sent yet.
    void purge();

    void send_break(Clock::Duration length);

    /// These hold across closing and opening.
    virtual void set_rts(bool on);
    virtual void set_dtr(bool on);
    bool rts() const { return rts_; }
    bool dtr() const { return dtr_; }

    /// Nothing when the port is closed or has no modem lines.
    virtual std::optional<bool> cts();
    virtual std::optional<bool> carrier_detect();

private:
    bool wait_for(const std::function<bool()>& condition, Clock::Duration timeout);
    void note_open_failure(const QString& device);
    std::optional<bool> input_line(int line) const;
    bool usable() const;

    QSerialPort* port_;
    Error error_ = Error::None;
    QString error_text_;
    bool rts_ = true;
    bool dtr_ = true;
};

/// How the program and its controls obtain their links.
std::unique_ptr<SerialLink> make_serial_link();

/// For tests; an empty factory brings the plain link back.
void set_serial_link_factory(std::function<std::unique_ptr<SerialLink>()> factory);

} // namespace zento
