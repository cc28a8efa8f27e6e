#pragma once

#include <QList>
#include <QString>

#include <optional>

/// Serial ports by their COM numbers, and USB loggers by their serial numbers. Config/ports.ini adds to and overrides
/// what the system reports; nothing is cached, since devices come and go.
namespace zento {

inline constexpr int first_com_port = 1;
inline constexpr int last_com_port = 16;

struct ComPort {
    int number = 0;
    QString device; ///< "/dev/ttyUSB0"
    bool is_usb_adapter = false;
};

struct UsbDevice {
    QString serial_number;
    QString description;
    QString device;
    int location = 0; ///< The bus and then each hub port, a hexadecimal digit apiece; 0 when unknown.
};

/// The device that a COM number stands for, whether or not it is there; empty for a number out of range.
QString com_port_device(int number);

/// The ports that are there, by rising number.
QList<ComPort> available_com_ports();

/// The attached USB-serial devices that have a serial number, in the order of their serial numbers.
QList<UsbDevice> available_usb_devices();

/// One of those. Finding a device that ports.ini names spares the search of the whole bus.
std::optional<UsbDevice> find_usb_device(const QString& serial_number);

/// Enter a device in ports.ini, or raise a Failure.
void assign_com_port(int number, const QString& device);
void assign_usb_device(const UsbDevice& usb);

/// The path of Config/ports.ini when it is there but not used, since others may change it; empty otherwise.
QString refused_ports_file();

} // namespace zento
