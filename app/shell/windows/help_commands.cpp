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

#include <QFileInfo>

#include <QAction>
#include <QMenu>

namespace zento {
namespace {

void warn_cannot_open(const QString& path)
{
    show_warning(language_text("GENERIC_ERRORS", "CANNOT_OPEN") + '\n' + path);
}

void warn_no_viewer(const QString& what)
{
    show_warning(language_text("GENERIC_ERRORS", "NO_VIEWER") + '\n' + what);
}

void Show_Help_File()
{
    const QString guide = installed_data_folder() + "/help/ZentoENG.html";
    if (open_file(guide))
        return;
    if (QFileInfo(guide).isFile() && !can_show(guide))
        warn_no_viewer(guide);
    else
        warn_cannot_open(guide);
}

void Open_Web_Address(const QString& address)
{
    if (open_link(address))
        return;
    if (!can_browse())
        warn_no_viewer(address);
    else
        show_warning("Error Opening URL");
}

QString no_web_address_text()
{
    return language_text("GENERIC_ERRORS", "NO_WEB_ADDRESS");
}

void open_firm_web_page()
{
    const QString address = firm_contact().web_address;
    if (address.isEmpty())
        show_information(QString(resource_text(120)).remove('&') + ": " + no_web_address_text());
    else
        Open_Web_Address(firm_web_link(address));
}

/// The item says so when there is no page to open, rather than doing nothing.
void label_web_page_item(QAction& item)
{
    const bool set = !firm_contact().web_address.isEmpty();
    item.setText(set ? resource_text(120) : resource_text(120) + " (" + no_web_address_text() + ')');
    item.setEnabled(set);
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
    window.route(mnuWeb_Page, open_firm_web_page);
    if (QMenu* help = window.action(mnuHelp_Top_Level).menu())
        QObject::connect(help, &QMenu::aboutToShow, help,
                         [&window] { label_web_page_item(window.action(mnuWeb_Page)); });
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
