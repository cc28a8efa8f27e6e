#pragma once

#include <functional>

// The serial port of the tag reader. It stays open while the program runs, except while a control uses the port.

namespace zento {

class SerialLink;

SerialLink& MSComm1();
bool Is_Reader_Port_Open();

/// Opens the configured port afresh, unless the reader is a 1-Wire adapter. False when it could not be opened; the
/// failure is logged and shown in the status bar, and no box opens: Open_Reader_Port() tells it.
bool open_reader_port_silently();

/// Takes the port back from a control. A failure shows only in the status bar and the log.
void Reopen_Reader_Port();

void Close_Reader_Port();

/// Puts "Port Closed" into the status bar.
void show_port_closed();

/// Switches the reader on and waits until it has settled.
void Reader_Power_On();
void Reader_Power_Off();

/// Has Reader_Power_Off() call `action` once it has switched an inductive reader off, for as long as the device
/// service lasts: a control that has taken the port over, and is still talking to its tag, powers the reader again.
void after_reader_power_off(std::function<void()> action);

} // namespace zento
