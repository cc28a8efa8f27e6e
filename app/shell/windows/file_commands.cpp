/*
 * Carries out the exit, open, save and configuration commands by passing each to the window or
 * store function in charge.
 */
#include "app/shell/windows/commands.h"

#include "app/core/settings.h"
#include "app/core/windows/password_prompt.h"
#include "app/graph/windows/graph_window.h"
#include "app/loggers/shown_download.h"
#include "app/shell/windows/config/config_window.h"
#include "app/shell/windows/main_window.h"
#include "app/store/windows/open_record_window.h"
#include "app/store/windows/save_command.h"

#include <QAction>

namespace zento {

void route_file_commands(frmVT450& window)
{
    window.route(MenuItem::mnuProgram_Exit, [&window] { window.close(); });
    window.route(MenuItem::ButtonClose, [&window] { window.close(); });
}

void open_command()
{
    show_form<frmOpen_tag_file>();
}

void save_command()
{
    // An open multi-trace graph saves itself; the shown download is saved only without one.
    if (auto* graph = find_form<frmNewGraph>()) {
        graph->save();
        return;
    }
    Save_Tag_File_Command(shown_download());
    // Saving stays available for as long as the download is not marked as saved.
    shell().action(MenuItem::mnuSave_Graph_File).setEnabled(!shown_download().data_saved);
}

void configuration_command()
{
    // The configuration window opens only after the password check succeeds.
    if (pass_security(SECURITY_CONFIGURATION))
        show_form<frmConfig>();
}

} // namespace zento
