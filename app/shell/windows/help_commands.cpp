/*
 * Connects the Help menu to the user guide, web pages, log, release history and support windows.
 * Addresses come from two places, the firm's contact data and the main INI file, and are looked up
 * when an item is used. Opening goes through helpers that try first and, only on failure, work out
 * which message explains it: nothing installed to show the target, or a target that could not be
 * opened.
 */
#include "app/shell/windows/commands.h"

#include "app/core/firm.h"
#include "app/core/ini_values.h"
#include "app/core/log.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/core/windows/log_commands.h"
#include "app/core/windows/text_viewer.h"
#include "app/output/windows/return_request_window.h"
#include "app/shell/windows/about_window.h"
#include "app/shell/windows/main_window.h"
#include "app/shell/windows/port_list_window.h"
#include "app/shell/windows/resources_window.h"
#include "app/shell/windows/shell_captions.h"
#include "platform/desktop.h"
#include "platform/folders.h"
#include "platform/ini.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>

#include <algorithm>

namespace zento {
namespace {

const QString help_section = QStringLiteral("HELP");

void warn_cannot_open(const QString& path)
{
    show_warning(language_text("GENERIC_ERRORS", "CANNOT_OPEN") + '\n' + path);
}

void warn_no_viewer(const QString& what)
{
    show_warning(language_text("GENERIC_ERRORS", "NO_VIEWER") + '\n' + what);
}

/// The user guide in the language in force, or in English where it has none.
QString user_guide()
{
    // Finds the table entry whose offset equals the language setting; an offset that is not in the
    // table falls back to English.
    const auto found = std::ranges::find(languages, Software_Settings.language_offset, &Language::offset);
    // Upper case because the guides' file names end that way: the code "eng" gives a name ending
    // in ENG.html.
    const QString code = QString(found != languages.end() ? found->code : "eng").toUpper();
    const QString guide = installed_data_folder() + "/help/Zento" + code + ".html";
    // The English path is returned without a check that it exists; Show_Help_File deals with a
    // missing guide.
    return QFileInfo(guide).isFile() ? guide : installed_data_folder() + "/help/ZentoENG.html";
}

void Show_Help_File()
{
    const QString guide = user_guide();
    if (open_file(guide))
        return;
    // A guide that exists but has no program to show it gets the viewer message; a missing guide,
    // or one that failed for another reason, gets the general one.
    if (QFileInfo(guide).isFile() && !can_show(guide))
        warn_no_viewer(guide);
    else
        warn_cannot_open(guide);
}

void Open_Web_Address(const QString& address)
{
    if (open_link(address))
        return;
    // The missing browser is reported together with the address, so the user can still open it
    // elsewhere.
    if (!can_browse())
        warn_no_viewer(address);
    else
        show_warning(message_text("OPEN_URL_FAILED"));
}

QString no_web_address_text()
{
    return language_text("GENERIC_ERRORS", "NO_WEB_ADDRESS");
}

void open_firm_web_page()
{
    const QString address = firm_contact().web_address;
    // The caption doubles as message text, so the ampersand that marks its keyboard shortcut is
    // removed.
    if (address.isEmpty())
        show_information(QString(resource_text(shell_caption::web_page)).remove('&') + ": " + no_web_address_text());
    else
        Open_Web_Address(firm_web_link(address));
}

/// The item says so when there is no page to open, rather than doing nothing.
void label_web_page_item(QAction& item)
{
    const bool set = !firm_contact().web_address.isEmpty();
    item.setText(set ? resource_text(shell_caption::web_page)
                     : resource_text(shell_caption::web_page) + " (" + no_web_address_text() + ')');
    // Set both ways, because the item is relabelled repeatedly and must become usable again once
    // an address exists.
    item.setEnabled(set);
}

void show_release_history()
{
    show_text_file(installed_data_folder() + "/release/Zento-Release.txt", text_viewer_missing_text());
}

/// Opens what the main INI file's section [HELP] gives for an item: a web page or a file. Every key is empty until
/// the installer fills it in.
void open_help_address(QAction& item, const QString& key)
{
    // The INI file is loaded at each use, so a changed entry counts from the next click. A missing
    // key and one holding only blanks both end up as empty.
    const QString address = IniFile::load(Main_Ini_File()).value(help_section, key).value_or(QString()).trimmed();
    const QString scheme = QUrl(address).scheme().toLower();
    if (address.isEmpty())
        show_information(QString(item.text()).remove('&') + ": " + no_web_address_text());
    else if (scheme == "http" || scheme == "https")
        Open_Web_Address(address);
    else if (!QFileInfo(address).isFile() || !open_file(address))
        warn_cannot_open(address);
}

void show_logger_file_folder()
{
    show_folder(Software_Settings.logger_file_folder);
}

} // namespace

void route_help_commands(frmVT450& window)
{
    using enum MenuItem;
    window.route(mnuHelp_Contents, Show_Help_File);
    window.route(mnuWeb_Page, open_firm_web_page);
    // Each item is paired with its key in the INI section. The handler keeps its own QString of
    // the key and a reference to the action, whose text open_help_address uses in its message.
    for (const auto& [item, key] : {std::pair(mnuOnlineHelp, "ONLINE_HELP"),
                                    {mnuWebUpdates, "UPDATES"},
                                    {mnuFlashquickstart, "TUTOR_QUICK_START"},
                                    {mnuFlashissue, "TUTOR_ISSUE"},
                                    {mnuFlashgraphing, "TUTOR_GRAPHING"},
                                    {mnuHelpGraphAnnotations, "TUTOR_GRAPH_ANNOTATIONS"}})
        window.route(item, [&action = window.action(item), key = QString(key)] { open_help_address(action, key); });
    // The web page item is relabelled whenever the menu is about to open, so it reflects the
    // contact data of that moment.
    if (QMenu* help = window.action(mnuHelp_Top_Level).menu())
        QObject::connect(help, &QMenu::aboutToShow, help,
                         [&window] { label_web_page_item(window.action(mnuWeb_Page)); });
    window.route(mnuRelease_History, show_release_history);
    window.route(mnuLog_File, show_log);
    window.route(mnuClearLog, clear_log);
    // The modal windows here are temporaries that live until show_modal returns, so each use
    // starts with a new one.
    window.route(mnuResources, [] { frmResources().show_modal(); });
    window.route(mnuLoggerFileFolder, show_logger_file_folder);
    window.route(mnuDeviceManager, [] { frmPortList().show_modal(); });
    window.route(mnuRMArequest, [] { frmRMArequest().show_modal(); });
    window.route(mnuAbout, [] { show_form<frmSplash>(); });
}

} // namespace zento
