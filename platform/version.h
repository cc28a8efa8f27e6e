#pragma once

#include <QString>
#include <QVersionNumber>

#include <optional>

namespace zento {

/// The version of the program and of its controls: major, minor and revision.
QVersionNumber zento_version();

struct ComponentVersion {
    QString version;
    QString description;
};

/// Of a shared library that this process has loaded, named without its ending: "libQt6SerialPort".
std::optional<ComponentVersion> library_version(const QString& name);

/// Of a driver that the kernel has loaded: "ftdi_sio".
std::optional<ComponentVersion> driver_version(const QString& name);

} // namespace zento
