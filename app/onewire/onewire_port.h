#pragma once

#include "app/onewire/onewire_adapter.h"
#include "controls/onewire/vt61t.h"

/// The way to a 1-Wire logger.
namespace zento {

onewire::VT61T& onewire_control();

/// Why a command of the control failed, in the user's language where there is a text for its code.
QString onewire_failure_text(const DeviceStatus& status);

/// Reads the logger's status, and requires a supported kind. Its ROM id becomes the serial number of the tag on hand.
DeviceStatus Check_1Wire_Logger();

/// Both of the above, one after the other.
DeviceStatus reach_1wire_logger();

/// The text of the control's error file when it is at most 30 s old, else empty.
QString Read_1Wire_Error_File();

/// Logs a failure of the control, and enters it in the return record of the logger that the control has found.
void record_1wire_error(const DeviceStatus& failure);

} // namespace zento
