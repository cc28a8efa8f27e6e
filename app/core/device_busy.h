#pragma once

#include <QtGlobal>

namespace zento {

/// Marks an exchange with a device for as long as it lives; guards may nest.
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
};

bool device_busy();

} // namespace zento
