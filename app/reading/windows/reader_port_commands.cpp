/*
 * Adds the user's side to open_reader_port_silently(): when the port does not open, it disables
 * the read, issue and network commands and names the port in a box.
 */
#include "app/reading/windows/reader_port_commands.h"

#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/reading/reader_port.h"

#include <QAction>

namespace zento {
namespace {

constexpr int cannot_open_before_text = 397;
constexpr int cannot_open_after_text = 398;

} // namespace

void Open_Reader_Port()
{
    if (open_reader_port_silently())
        return;
    // The commands go off before the message appears, so they are already disabled while it is
    // read.
    for (const MenuItem button : {MenuItem::ButtonRead, MenuItem::ButtonIssue, MenuItem::ButtonNetwork})
        shell().action(button).setEnabled(false);
    show_information(resource_text(cannot_open_before_text) + QString::number(Software_Settings.serial_port) +
                     resource_text(cannot_open_after_text));
}

} // namespace zento
