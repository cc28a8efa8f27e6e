/*
 * Maps COM numbers to device paths and lists the serial ports and USB devices that are present. A
 * query rereads ports.ini through assignments() and puts its entries before what QSerialPortInfo
 * reports; a COM number without an entry falls back to a fixed table of ranges. The assigning
 * functions change the same file through assign(), so the next query sees the change.
 */
#include "platform/ports.h"

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/ini.h"

#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSerialPortInfo>

#include <cerrno>

namespace zento {
namespace {

struct PortRange {
    int first;
    int last;
    const char* device_prefix;
};

// Both ends are included, and the ranges cover first_com_port to last_com_port without gap or
// overlap.
constexpr PortRange port_ranges[] = {{1, 4, "/dev/ttyS"}, {5, 12, "/dev/ttyUSB"}, {13, 16, "/dev/ttyACM"}};

QString assignments_path()
{
    return config_folder() + "/ports.ini";
}

// An empty result stands for a file that is refused or cannot be loaded, so queries go on with the
// system's own devices. assign() raises a Failure instead.
IniFile assignments()
{
    // The pass-codes go to the device that it names.
    if (private_file_trust(assignments_path()) == FileTrust::Refused)
        return {};
    try {
        return IniFile::load(assignments_path());
    } catch (const Failure& failure) {
        qWarning("%s", failure.what());
        return {};
    }
}

void assign(const QString& section, const QString& key, const QString& value)
{
    if (private_file_trust(assignments_path()) == FileTrust::Refused)
        throw Failure(EACCES, "Zento",
                      "Others may change the port assignments, so they are not used: " + assignments_path());
    make_folder(config_folder());
    // The present entries are loaded first, so that setting one value leaves the others in place.
    IniFile file = IniFile::load(assignments_path());
    file.set_value(section, key, value);
    file.save(assignments_path());
}

QString usual_device(int number)
{
    // The node number counts from the start of its range: COM 7 lies in 5 to 12, 7 - 5 is 2, hence
    // /dev/ttyUSB2.
    for (const PortRange& range : port_ranges) {
        if (number >= range.first && number <= range.last)
            return range.device_prefix + QString::number(number - range.first);
    }
    return {};
}

std::optional<UsbDevice> assigned_usb_device(const IniFile& assigned, const QString& serial_number)
{
    // An entry reads "device,description". Only the first comma separates, so a description may
    // hold commas but a device path may not.
    const QString entry = assigned.value("USB", serial_number).value_or(QString());
    const QString device = entry.section(u',', 0, 0).trimmed();
    if (!QFileInfo::exists(device))
        return std::nullopt;
    return UsbDevice{serial_number, entry.section(u',', 1).trimmed(), device};
}

int usb_location(const QSerialPortInfo& port)
{
    // The system names a USB interface "bus-port.port:configuration.interface".
    static const QRegularExpression interface_name(R"(/(\d+-[\d.]+):\d)");
    const QString path = QFileInfo("/sys/class/tty/" + port.portName()).canonicalFilePath();
    unsigned location = 0;
    // Each number takes four bits: "1-2.3" is split into 1, 2 and 3 and gives 0x123. Without a
    // match there is one empty part, which counts as 0.
    for (const QString& number : interface_name.match(path).captured(1).replace(u'-', u'.').split(u'.'))
        location = location << 4 | (number.toUInt() & 0xF);
    return static_cast<int>(location);
}

} // namespace

QString com_port_device(int number)
{
    if (number < first_com_port || number > last_com_port)
        return {};
    return assignments().value("COM", QString::number(number)).value_or(usual_device(number));
}

QList<ComPort> available_com_ports()
{
    // The nodes ttyS0 to ttyS3 exist whether or not there is hardware behind them, so ask the system.
    QMap<QString, QSerialPortInfo> reported;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        reported.insert(info.systemLocation(), info);

    QList<ComPort> ports;
    for (int number = first_com_port; number <= last_com_port; ++number) {
        const QString device = com_port_device(number);
        // A usual device must be reported by the system, while one that ports.ini puts elsewhere
        // needs only an existing path. If that path is not reported, the port is not marked as a
        // USB adapter.
        if (device == usual_device(number) ? reported.contains(device) : QFileInfo::exists(device))
            ports.append({number, device, reported.value(device).hasVendorIdentifier()});
    }
    return ports;
}

QList<UsbDevice> available_usb_devices()
{
    QMap<QString, UsbDevice> devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        if (!info.serialNumber().isEmpty())
            devices.insert(info.serialNumber(),
                           {info.serialNumber(), info.description(), info.systemLocation(), usb_location(info)});
    }

    const IniFile assigned = assignments();
    for (const QString& serial_number : assigned.keys("USB")) {
        // An assigned device replaces a reported one with the same serial number, and its location
        // is 0 because ports.ini holds none.
        if (const std::optional<UsbDevice> usb = assigned_usb_device(assigned, serial_number))
            devices.insert(serial_number, *usb);
    }
    return devices.values();
}

std::optional<UsbDevice> find_usb_device(const QString& serial_number)
{
    if (std::optional<UsbDevice> usb = assigned_usb_device(assignments(), serial_number))
        return usb;
    for (const UsbDevice& usb : available_usb_devices()) {
        if (usb.serial_number == serial_number)
            return usb;
    }
    return std::nullopt;
}

void assign_com_port(int number, const QString& device)
{
    assign("COM", QString::number(number), device);
}

void assign_usb_device(const UsbDevice& usb)
{
    assign("USB", usb.serial_number, usb.device + u',' + usb.description);
}

QString refused_ports_file()
{
    return private_file_trust(assignments_path()) == FileTrust::Refused ? assignments_path() : QString();
}

} // namespace zento
