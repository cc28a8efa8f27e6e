#pragma once

#include "app/vt9000/windows/explorer_window.h"
#include "sim/vt9000/logger.h"
#include "tests/support/core/fake_shell.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/device_status_matchers.h"
#include "tests/support/loggers/sample_loggers.h"
#include "tests/support/right_click.h"
#include "tests/support/sandbox.h"

#include <QTreeWidget>

namespace zento::test {

/// The explorer, with one simulated logger attached.
class ExplorerTest : public SandboxTest {
protected:
    frmUSB_MAP& open_explorer() { return *(explorer = show_form<frmUSB_MAP>()); }

    /// Opens the popup menu of a row, and chooses from it.
    void right_click(int row, std::optional<MenuItem> choice = {})
    {
        shell.popup_choice = choice;
        right_click_row(*explorer->USBListView, row);
    }

    NoLoggersInMemory no_loggers;
    ScriptedMessages messages;
    sim::Vt9000Logger logger;
    FakeShell shell;
    frmUSB_MAP* explorer = nullptr;
};

/// The texts of a row, separated by "|".
inline QString row_text(const QTreeWidget& list, int row)
{
    const QTreeWidgetItem* item = list.topLevelItem(row);
    QStringList cells;
    for (int column = 0; item && column < item->columnCount(); ++column)
        cells += item->text(column).trimmed();
    return cells.join('|');
}

} // namespace zento::test
