/*
 * Fills a combo box with the serial ports found, each entry carrying its port number as item data,
 * and logs the search.
 */
#include "app/reading/windows/serial_port_list.h"

#include "app/core/common_texts.h"
#include "app/core/log.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "platform/ports.h"

#include <QComboBox>

namespace zento {
namespace {

constexpr int com_text = 1082;
constexpr int port_closed_text = 1083;

} // namespace

void Fill_Serial_Port_List(QComboBox& list)
{
    Append_Log_Line("Find Serial Ports");
    list.clear();
    // The entry for no port comes first, carries 0 and is there even when no port is found.
    list.addItem(resource_text(common_text::not_set), 0);

    const QList<ComPort> ports = available_com_ports();
    Append_Log_Line("Serial Port Count = " + QString::number(ports.size()));
    if (ports.isEmpty()) {
        Append_Log_Line("No Serial Ports  Available");
        shell().show_reader(resource_text(port_closed_text), PortPicture::Port_Closed);
    }
    for (const ComPort& port : ports) {
        // Port 3 on device COM3 ends in "3 (COM3)"; a USB adapter also gets its prefix in front.
        const QString name = resource_text(com_text) + QString::number(port.number) + " (" + port.device + ")";
        list.addItem(port.is_usb_adapter ? "USB Adapter: " + name : name, port.number);
    }
}

} // namespace zento
