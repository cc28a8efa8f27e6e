#pragma once

#include <QtGlobal>

namespace zento {

class DeviceService;

/// Marks an exchange with a device, in the device service, for as long as it lives; guards may nest.
///
/// Device waits run the event loop. Meanwhile the main window takes no command, and the user can close neither it nor
/// a child window. A button or timer that starts an exchange begins with
///
///     if (device_busy())
///         return;
///     const DeviceBusy busy;
class DeviceBusy {
public:
    Q_DISABLE_COPY_MOVE(DeviceBusy)
    DeviceBusy();
    ~DeviceBusy();

private:
    DeviceService& service_;
};

bool device_busy();

} // namespace zento
