#pragma once

#include <QString>

/// What the rest of the program asks of the VT9000 driver. The driver itself is the family's alone.
namespace zento {

namespace vt9000 {
class ctlVT9000;
}

/// The VT9000 control of the device service, with its progress event connected. Its type is the driver's, which only
/// the family's own files include.
vt9000::ctlVT9000& ctlVT90001();

/// For the log and the resources window.
struct Vt9000DriverVersions {
    QString company;
    QString control;        ///< The driver's own version.
    QString serial_library; ///< The serial-port library it talks through.
    QString usb_driver;     ///< The system's driver for the USB cable and network.
};

Vt9000DriverVersions vt9000_driver_versions();

/// Lets the USB map list QMX readers alone, as the program does from its start.
void map_qmx_usb_devices_only();

} // namespace zento
