#include "app/shell/windows/commands.h"

#include "app/core/firm.h"
#include "app/core/log.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/text_viewer.h"
#include "app/core/texts.h"
#include "app/output/windows/return_request_window.h"
#include "app/shell/windows/about_window.h"
#include "app/shell/windows/main_window.h"
#include "app/shell/windows/port_list_window.h"
#include "app/shell/windows/resources_window.h"
#include "platform/desktop.h"
#include "platform/folders.h"

namespace zento {
namespace {

void warn_cannot_open(const QString& path)
{
    show_warning(language_text("GENERIC_ERRORS", "CANNOT_OPEN") + '\n' + path);
}

void Show_Help_File()
{
    const QString guide = installed_data_folder() + "/help/ZentoENG.html";
    if (!open_file(guide))
        warn_cannot_open(guide);
}

void Open_Web_Address(const QString& address)
{
    if (!open_link(address))
        show_warning("Error Opening URL");
}

void show_release_history()
{
    show_text_file(installed_data_folder() + "/release/Zento-Release.txt");
}

void show_logger_file_folder()
{
    if (!open_folder(Software_Settings.logger_file_folder))
        warn_cannot_open(Software_Settings.logger_file_folder);
}

} // namespace

void route_help_commands(frmVT450& window)
{
    using enum MenuItem;
    window.route(mnuHelp_Contents, Show_Help_File);
    window.route(mnuWeb_Page, [] { Open_Web_Address("https://" + firm_web_address); });
    window.route(mnuRelease_History, show_release_history);
    window.route(mnuLog_File, show_log);
    window.route(mnuClearLog, clear_log);
    window.route(mnuResources, [] { frmResources().show_modal(); });
    window.route(mnuLoggerFileFolder, show_logger_file_folder);
    window.route(mnuDeviceManager, [] { frmPortList().show_modal(); });
    window.route(mnuRMArequest, [] { frmRMArequest().show_modal(); });
    window.route(mnuAbout, [] { show_form<frmSplash>(); });
}

} // namespace zento
