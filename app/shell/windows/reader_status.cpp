/*
 * Passes the reader's name and port picture to the main window, and switches the read and issue
 * actions on or off together.
 */
#include "app/shell/windows/reader_status.h"

#include "app/core/settings.h"
#include "app/onewire/onewire_adapter.h"

#include <QAction>

namespace zento {

// The DS9490R has a fixed caption; other adapters go by onewire_adapter_name(), whose "?" stands
// for an unknown one.
void show_onewire_adapter(int adapter)
{
    if (adapter == ADAPTER_DS9490R)
        shell().show_reader("VT6x USB", PortPicture::USB);
    else if (const QString name = onewire_adapter_name(adapter); name != "?")
        shell().show_reader("VT6x: " + name, PortPicture::None);
}

void show_vt9000_reader()
{
    shell().show_reader("VT9000 USB", PortPicture::USB);
}

void enable_read_and_issue(bool enabled)
{
    using enum MenuItem;
    for (const MenuItem item : {ButtonRead, ButtonIssue, mnuRead_Tag, mnuIssue_Tag})
        shell().action(item).setEnabled(enabled);
}

} // namespace zento
