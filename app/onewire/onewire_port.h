#pragma once

#include "controls/onewire/vt61t.h"

/// The way to a 1-Wire logger. A function that returns a text returns an empty one on success.
namespace zento {

onewire::VT61T& onewire_control();

/// Why the control's latest command failed with this code, in the user's language where there is a text for it.
QString onewire_failure_text(onewire::DS_ERRORS code);

/// The name of a `OneWireAdapter`; "?" for another code.
QString onewire_adapter_name(int adapter);

/// Sets the configured adapter up, shows it in the status bar, and tests that it answers and has a logger on it.
QString Search_1Wire_Adapter();

/// Reads the logger's status, and requires a supported kind. Its ROM id becomes the serial number of the tag on hand.
QString Check_1Wire_Logger();

/// Both of the above, one after the other.
QString reach_1wire_logger();

/// The text of the control's error file when it is at most 30 s old, else empty.
QString Read_1Wire_Error_File();

/// Logs the control's latest failure, and enters it in the logger's return record.
void record_1wire_error();

} // namespace zento
