/*
 * Carries out the commands that need a reader, and starts and stops the reader with the program.
 * The configured reader kind decides the path: a 1-Wire adapter is searched for at each command, a
 * serial reader counts as ready while its port is open, and the USB cable has its own window.
 * `start_reader()` prepares the devices and `stop_devices()` lets go of them.
 */
#include "app/shell/windows/commands.h"

#include "app/core/device_busy.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/core/windows/password_prompt.h"
#include "app/issuing/windows/issue_window.h"
#include "app/loggers/shown_download.h"
#include "app/older_tag/windows/manifest_label_print.h"
#include "app/onewire/onewire_adapter.h"
#include "app/onewire/windows/onewire_failure.h"
#include "app/reading/reader_port.h"
#include "app/reading/windows/read_command.h"
#include "app/reading/windows/reader_port_commands.h"
#include "app/shell/windows/main_window.h"
#include "app/shell/windows/reader_status.h"
#include "app/vt9000/vt9000_driver.h"
#include "app/vt9000/windows/explorer_window.h"

namespace zento {
namespace {

ReaderKind configured_reader()
{
    return reader_kind_of(Software_Settings.reader_type);
}

/// Tells the user when the configured reader cannot be reached.
bool is_reader_ready()
{
    if (configured_reader() == ReaderKind::OneWireAdapter) {
        const DeviceBusy busy;
        const DeviceStatus reached = Search_1Wire_Adapter();
        if (!reached)
            show_1wire_failure(reached.error_text);
        return reached.ok();
    }
    if (!Is_Reader_Port_Open())
        show_warning(message_text("PORT_NOT_SET"));
    return Is_Reader_Port_Open();
}

bool pass_issue_security()
{
    return pass_security(SECURITY_CONFIGURATION_AND_ISSUE);
}

// With port 0, a `ADAPTER_DS9490R` can read and issue, while another adapter leaves both commands
// disabled.
void start_onewire_reader()
{
    // USB adapters are counted from 0; for the others that means no port.
    const bool has_port = Software_Settings.onewire_adapter == ADAPTER_DS9490R || Software_Settings.onewire_port != 0;
    shell().show_reader("VT6x", PortPicture::None);
    if (has_port)
        show_onewire_adapter(Software_Settings.onewire_adapter);
    enable_read_and_issue(has_port);
}

void start_serial_reader()
{
    const int type = Software_Settings.reader_type;
    const int port = Software_Settings.serial_port;
    const bool has_reader =
        reader_kind_of(type) == ReaderKind::InductiveReader || type == TYPE_VT410 || type == TYPE_VT411;
    if (has_reader && port >= 0 && port <= highest_serial_port) {
        Open_Reader_Port();
        Reader_Power_Off();
    }
    // Depends on the port number alone, not on whether the port opened; `is_reader_ready()` checks
    // that when a command is given.
    enable_read_and_issue(port != 0);
}

} // namespace

void route_device_commands(frmVT450& window)
{
    window.route(MenuItem::mnuPop_Print_Label, Print_Manifest_Label);
}

void read_command()
{
    // The old title goes even if the reader turns out not to be ready.
    shown_download().graph_title.clear();
    if (is_reader_ready())
        Read_Tag();
}

// For the other readers a closed port is reported first, which spares the user a password that
// would lead nowhere.
void issue_command()
{
    // Looking for a 1-Wire logger is already traffic to it, so there the password comes first.
    const bool allowed = configured_reader() == ReaderKind::OneWireAdapter ? pass_issue_security() && is_reader_ready()
                                                                           : is_reader_ready() && pass_issue_security();
    if (!allowed)
        return;
    if (auto* window = load_form<frmIssue_Tag>())
        window->cmdUpdate_Data_Click();
}

// Without the USB cable the command just disables its own menu item.
void network_command()
{
    if (configured_reader() != ReaderKind::UsbCable) {
        shell().action(MenuItem::mnuVT9000_MAP).setEnabled(false);
        return;
    }
    // A read replaces the loggers in memory, which an open graph still shows and may not have saved.
    if (close_graph_windows() && unload_form<frmUSB_MAP>())
        show_form<frmUSB_MAP>();
}

void start_reader()
{
    allow_ds1923_loggers();
    map_qmx_usb_devices_only();

    switch (configured_reader()) {
    case ReaderKind::OneWireAdapter:
        start_onewire_reader();
        break;
    case ReaderKind::UsbCable:
        show_vt9000_reader();
        break;
    default:
        start_serial_reader();
    }
}

// The reader is powered off before its port is closed.
void stop_devices()
{
    Reader_Power_Off();
    Close_Reader_Port();
    close_onewire_port();
}

} // namespace zento
