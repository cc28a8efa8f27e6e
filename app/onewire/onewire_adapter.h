#pragma once

#include "platform/device_status.h"

#include <QString>

/// What the rest of the program asks of the 1-Wire adapter. The driver itself is the family's alone.
namespace zento {

/// The name of a `OneWireAdapter`; "?" for another code.
QString onewire_adapter_name(int adapter);

/// Sets the configured adapter up, shows it in the status bar, and tests that it answers and has a logger on it. A
/// failure is worded for the user.
DeviceStatus Search_1Wire_Adapter();

/// Lets the adapter's port go, also while a command waits, which then lets it go when it is done.
void close_onewire_port();

/// Lets the driver take DS1923 loggers, as the program does from its start.
void allow_ds1923_loggers();

/// For the log and the resources window: the version of the driver's adapter interface, and of its library.
QString onewire_adapter_interface_version();
QString onewire_library_version();

} // namespace zento
