/*
 * Drives a QSerialPort through calls that wait on the_clock(). What ties them together is error_:
 * a successful open() sets it to None, a failed one to its reason, and the port's error signal to
 * Lost. usable() is false on anything but None, so a loss ends waits early and makes later writes
 * fail. rts_ and dtr_ outlive the open port and are applied again at each open.
 */
#include "platform/serial_link.h"

#include <QFileInfo>
#include <QSerialPort>

#include <linux/serial.h>
#include <sys/ioctl.h>

namespace zento {
namespace {

std::function<std::unique_ptr<SerialLink>()> link_factory;

QSerialPort::FlowControl to_qt(SerialLink::FlowControl kind)
{
    switch (kind) {
    case SerialLink::FlowControl::RtsCts:
        return QSerialPort::HardwareControl;
    case SerialLink::FlowControl::XonXoff:
        return QSerialPort::SoftwareControl;
    case SerialLink::FlowControl::None:
        break;
    }
    return QSerialPort::NoFlowControl;
}

// The lines are driven directly because QSerialPort takes their absence for an error of the port.
void set_modem_line(const QSerialPort& port, int line, bool on)
{
    if (port.isOpen())
        ::ioctl(port.handle(), on ? TIOCMBIS : TIOCMBIC, &line);
}

} // namespace

SerialLink::SerialLink() : port_(new QSerialPort(this))
{
    connect(port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // Other errors, such as a timeout, leave the link usable. Once a loss is noted usable() is
        // false, so error_text_ keeps the first cause.
        const bool fatal =
            error == QSerialPort::ResourceError || error == QSerialPort::ReadError || error == QSerialPort::WriteError;
        if (!fatal || !usable())
            return;
        error_ = Error::Lost;
        error_text_ = port_->portName() + ": " + port_->errorString();
        // Left open, a vanished device keeps the event loop spinning.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // This runs later, from the event loop. If open() has succeeded in the meantime,
                // error_ is None again and the new connection must stay open.
                if (error_ == Error::Lost)
                    close();
            },
            Qt::QueuedConnection);
    });
}

SerialLink::~SerialLink()
{
    // The port is a child, deleted by the QObject base after this class's own members are gone, so
    // its errors must stop reaching the handler here.
    port_->disconnect(this);
}

bool SerialLink::open(const QString& device, int baud_rate, FlowControl flow_control)
{
    close();
    port_->setPortName(device);
    port_->setBaudRate(baud_rate);
    port_->setFlowControl(to_qt(flow_control));
    if (!QFileInfo::exists(device) || !port_->open(QIODevice::ReadWrite)) {
        note_open_failure(device);
        return false;
    }

    // This must come before purge(), which does nothing while an earlier error still makes
    // usable() false.
    error_ = Error::None;
    error_text_.clear();
    set_rts(rts_);
    set_dtr(dtr_);
    purge();
    return true;
}

void SerialLink::note_open_failure(const QString& device)
{
    const QFileInfo node(device);
    if (!node.exists()) {
        error_ = Error::NotFound;
        error_text_ = device + ": no such device";
    } else if (!node.isReadable() || !node.isWritable()) {
        error_ = Error::NotPermitted;
        error_text_ = device + ": permission denied; the user must be in the group " + node.group();
    } else if (port_->error() == QSerialPort::PermissionError) {
        // The checks above found that this user may read and write the node, so the refusal is put
        // down to another holder.
        error_ = Error::Busy;
        error_text_ = device + ": in use by another program";
    } else {
        error_ = Error::Other;
        error_text_ = device + ": " + port_->errorString();
    }
}

void SerialLink::close()
{
    if (port_->isOpen())
        port_->close();
}

bool SerialLink::is_open() const
{
    return usable();
}

bool SerialLink::usable() const
{
    return port_->isOpen() && error_ == Error::None;
}

void SerialLink::request_low_latency()
{
    serial_struct settings{};
    if (usable() && ::ioctl(port_->handle(), TIOCGSERIAL, &settings) == 0) {
        settings.flags |= ASYNC_LOW_LATENCY;
        ::ioctl(port_->handle(), TIOCSSERIAL, &settings);
    }
}

bool SerialLink::write(QByteArrayView bytes, Clock::Duration timeout)
{
    if (!usable() || port_->write(bytes.data(), bytes.size()) != bytes.size())
        return false;
    // A loss also ends the wait, and a closed port has no bytes left to write, so usable() is
    // asked again to keep that from passing as success.
    return wait_for([this] { return port_->bytesToWrite() == 0; }, timeout) && usable();
}

QByteArray SerialLink::read(qsizetype count, Clock::Duration timeout)
{
    wait_for([&] { return port_->bytesAvailable() >= count; }, timeout);
    // Tests isOpen() and not usable(), so that bytes which arrived before a loss are still given
    // until the queued close() has run.
    return port_->isOpen() ? port_->read(count) : QByteArray();
}

QByteArray SerialLink::read_some(Clock::Duration timeout)
{
    wait_for([this] { return port_->bytesAvailable() > 0; }, timeout);
    return port_->isOpen() ? port_->readAll() : QByteArray();
}

bool SerialLink::wait_for(const std::function<bool()>& condition, Clock::Duration timeout)
{
    // Also ends when the link is lost, so callers must check for themselves what they got.
    return the_clock().wait_until([&] { return !usable() || condition(); }, timeout);
}

void SerialLink::purge()
{
    if (usable())
        port_->clear();
}

void SerialLink::send_break(Clock::Duration length)
{
    if (!usable())
        return;
    ::ioctl(port_->handle(), TIOCSBRK);
    the_clock().pause(length);
    // The port may have been lost or closed during the pause, and its handle with it.
    if (usable())
        ::ioctl(port_->handle(), TIOCCBRK);
}

void SerialLink::set_rts(bool on)
{
    rts_ = on;
    set_modem_line(*port_, TIOCM_RTS, on);
}

void SerialLink::set_dtr(bool on)
{
    dtr_ = on;
    set_modem_line(*port_, TIOCM_DTR, on);
}

std::optional<bool> SerialLink::cts()
{
    return input_line(TIOCM_CTS);
}

std::optional<bool> SerialLink::carrier_detect()
{
    return input_line(TIOCM_CD);
}

std::optional<bool> SerialLink::input_line(int line) const
{
    int lines = 0;
    if (!usable() || ::ioctl(port_->handle(), TIOCMGET, &lines) != 0)
        return std::nullopt;
    return (lines & line) != 0;
}

std::unique_ptr<SerialLink> make_serial_link()
{
    return link_factory ? link_factory() : std::make_unique<SerialLink>();
}

void set_serial_link_factory(std::function<std::unique_ptr<SerialLink>()> factory)
{
    link_factory = std::move(factory);
}

} // namespace zento
