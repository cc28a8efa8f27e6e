/*
 * Brings the reader port and the status display into line with the settings when the configuration
 * is accepted, cancelled or closed. The functions work from `Software_Settings`, so the settings
 * to be used must be in place before the call.
 */
#include "app/shell/windows/config/reader_changes.h"

#include "app/core/device_busy.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/reading/reader_port.h"
#include "app/reading/windows/reader_port_commands.h"
#include "app/shell/windows/reader_status.h"

namespace zento {
namespace {

constexpr int port_not_selected_text = 246;
constexpr int port_closed_text = 248;

ReaderKind configured_reader()
{
    return reader_kind_of(Software_Settings.reader_type);
}

bool uses_serial_reader()
{
    return is_serial_reader(configured_reader());
}

// Each kind of reader has its own mark for a missing port: `onewire_port_not_set` for the 1-Wire
// adapter and 0 for a serial reader. Other kinds need no port and give false.
bool port_not_set()
{
    if (configured_reader() == ReaderKind::OneWireAdapter)
        return Software_Settings.onewire_port == onewire_port_not_set;
    return uses_serial_reader() && Software_Settings.serial_port == 0;
}

// `busy` lives until the function returns and so covers all three calls.
void restart_serial_reader()
{
    const DeviceBusy busy;
    Open_Reader_Port();
    Reader_Power_On();
    Reader_Power_Off();
}

void report_no_port(const QString& status)
{
    shell().show_reader(status, PortPicture::Port_Closed);
    show_information(resource_text(port_not_selected_text));
}

} // namespace

void apply_reader_settings()
{
    if (uses_serial_reader() && !port_not_set()) {
        restart_serial_reader();
        return;
    }

    // A 1-Wire adapter may be on the port that a tag reader has held until now.
    if (Is_Reader_Port_Open()) {
        const DeviceBusy busy;
        // The power goes off while the port is still open.
        Reader_Power_Off();
        Close_Reader_Port();
    }
    // A serial reader gets this far only with port 0, as one with a port has returned above.
    if (uses_serial_reader())
        report_no_port(resource_text(port_closed_text));
}

void restore_reader()
{
    if (port_not_set())
        report_no_port(resource_text(port_closed_text));
    else if (uses_serial_reader() && !Is_Reader_Port_Open())
        restart_serial_reader();
}

void show_stored_reader()
{
    if (configured_reader() == ReaderKind::OneWireAdapter) {
        show_onewire_adapter(Software_Settings.onewire_adapter);
    } else if (configured_reader() == ReaderKind::UsbCable) {
        show_vt9000_reader();
    } else if (Is_Reader_Port_Open()) {
        Reopen_Reader_Port(); // Only names the port again, after a look at the other readers.
    }
}

} // namespace zento
