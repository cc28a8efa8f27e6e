/*
 * Puts the main window together from a workspace for child windows, the menus and the status bar,
 * and ties menu items to commands. A triggered item passes through route, which drops it while a
 * device is busy; the main commands go on through Run_Main_Command to dispatch.
 * Set_Main_Menu_State takes the name of a window that opens or closes and adapts the menus to it.
 * Load_Resource_Captions supplies the title and the texts of menus and status bar, so it has to
 * run once at the start and again after a change of language.
 */
#include "app/shell/windows/main_window.h"

#include "app/core/common_texts.h"
#include "app/core/device_busy.h"
#include "app/core/device_service.h"
#include "app/core/locale_info.h"
#include "app/core/log.h"
#include "app/core/machine.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/issuing/windows/issue_progress_window.h"
#include "app/issuing/windows/issue_window_base.h"
#include "app/reading/windows/read_window.h"
#include "app/shell/windows/about_window.h"
#include "app/shell/windows/commands.h"
#include "app/shell/windows/life_cycle.h"
#include "app/shell/windows/look.h"
#include "app/shell/windows/main_status_bar.h"
#include "app/shell/windows/menu_state.h"
#include "app/tag_report/windows/report_window.h"
#include "controls/wininfo/win_info.h"
#include "platform/folders.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QScreen>
#include <QToolBar>

#include <cstdlib>
#include <new>

namespace zento {
namespace {

constexpr int out_of_memory_text = 194;
constexpr int restart_text = 195;

constexpr QSize restored_size(1280, 720);
constexpr QColor workspace_colour(0x80, 0x80, 0x80);

/// Keeps the windows that talk to a logger in the middle when the main window changes size.
class Workspace : public QMdiArea {
protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QMdiArea::resizeEvent(event);
        centre<frmIssue_Progress>();
        // The shared issue window and a family's own alike.
        for (Form* form : loaded_forms()) {
            // The cast gives null for a form of another kind, which stays where it is.
            if (auto* issue = dynamic_cast<IssueWindow*>(form))
                Centre_Child_Form(*issue);
        }
        centre<frmRead_Tag>();
        if (auto* report = find_form<frmGraphRpt>(); report && report->isVisible())
            report->setFocus();
    }

private:
    template <class Window>
    static void centre()
    {
        if (auto* window = find_form<Window>())
            Centre_Child_Form(*window);
    }
};

// The cases return directly, so the log line at the end is reached just by a value that is not in
// the enumeration.
void dispatch(MainCommand command)
{
    switch (command) {
    case MainCommand::Open:
        return open_command();
    case MainCommand::Save:
        return save_command();
    case MainCommand::Read:
        return read_command();
    case MainCommand::Issue:
        return issue_command();
    case MainCommand::Network:
        return network_command();
    case MainCommand::Print:
        return print_command();
    case MainCommand::UnZoom:
        return unzoom_command();
    case MainCommand::Configuration:
        return configuration_command();
    }
    Append_Log_Line("Unknown toolbar button??????????????????");
}

// _Exit runs no destructors and no exit handlers, which might ask for memory again. The clean-up
// in ~frmVT450 is skipped as well.
[[noreturn]] void end_for_lack_of_memory()
{
    show_error(resource_text(out_of_memory_text) + "\n\n" + resource_text(restart_text));
    std::_Exit(EXIT_FAILURE);
}

} // namespace

// menus_ adds its bars to this window while the constructor is still at work. That is possible
// because the QMainWindow base is complete before the members are made.
frmVT450::frmVT450() : workspace_(new Workspace), menus_(*this), StatusBar1(new MainStatusBar(this))
{
    setObjectName("frmVT450");
    setContextMenuPolicy(Qt::NoContextMenu);
    workspace_->setBackground(workspace_colour);
    // Without this option, a child window activated after a maximised one would be maximised too.
    workspace_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    workspace_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    workspace_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(workspace_);
    setStatusBar(StatusBar1);

    const QRect desktop = screen()->availableGeometry();
    // The wanted size gives way to a small desktop: with 1024x600 available, the window gets
    // 1024x600.
    resize(restored_size.boundedTo(desktop.size()));
    // Must follow resize, as rect() has to give the final size. For a desktop area of 1920x1040 at
    // the origin, (959, 519) less (639, 359) puts the corner at (320, 160).
    move(desktop.center() - rect().center());

    route_main_commands();
    route_file_commands(*this);
    route_device_commands(*this);
    route_graph_commands(*this);
    route_export_commands(*this);
    route_help_commands(*this);
    show_reader_of(devices());
}

// The body runs before the members and Qt's child widgets are destroyed, so what is released here
// can still use the menus and the status bar.
frmVT450::~frmVT450()
{
    release_windows_and_controls();
}

// Adds a connection and replaces none: routing an item twice would run both commands on one
// trigger.
void frmVT450::route(MenuItem item, std::function<void()> command)
{
    connect(&action(item), &QAction::triggered, this, [this, item, command = std::move(command)] {
        // Tested at the trigger, not when the route is made. A command dropped here is not kept
        // for later.
        if (device_busy())
            return;
        // Holds for toolbar buttons alone; the menu item for the same command leaves the splash
        // window as it is.
        if (toolbar().actions().contains(&action(item)))
            unload_form<frmSplash>();
        run_guarded(command, Icon::Error);
    });
}

void frmVT450::route_main_commands()
{
    using enum MenuItem;
    const std::pair<MainCommand, std::vector<MenuItem>> senders[] = {
        {MainCommand::Open, {ButtonOpen, mnuOpen_Tag_File}},
        {MainCommand::Save, {ButtonSave, mnuSave_Graph_File}},
        {MainCommand::Read, {ButtonRead, mnuRead_Tag}},
        {MainCommand::Issue, {ButtonIssue, mnuIssue_Tag}},
        {MainCommand::Network, {ButtonNetwork, mnuVT9000_MAP}},
        {MainCommand::Print, {ButtonPrint}},
        {MainCommand::UnZoom, {ButtonUnZoom, mnuUnZoom_Graph, mnuPOP_UNZOOM}},
        {MainCommand::Configuration, {ButtonConfiguration, mnuConfig}},
    };
    for (const auto& [command, items] : senders) {
        // The lambda copies the command, because the senders array is gone when the triggers
        // arrive.
        for (const MenuItem item : items)
            route(item, [this, command = command] { Run_Main_Command(command); });
    }
}

// Can be called without a menu item, so it handles failures itself and does not rely on route.
// bad_alloc has to be caught first: it is a std::exception too, and the second handler would take
// it.
void frmVT450::Run_Main_Command(MainCommand command)
{
    try {
        dispatch(command);
    } catch (const std::bad_alloc&) {
        end_for_lack_of_memory();
    } catch (const std::exception& failure) {
        show_failure(failure, Icon::Error, program_title);
    }
}

void frmVT450::Lock_Out_Everything_FDA()
{
    using enum MenuItem;
    for (const MenuItem item : {mnuOpen_Tag_File, mnu_Export_File, mnuEmail_Graph, mnuPaste_To_Clipboard, mnuRead_Tag,
                                mnuIssue_Tag, mnuConfig, ButtonOpen, ButtonSave, ButtonRead, ButtonIssue, ButtonNetwork,
                                ButtonPrint, ButtonUnZoom, ButtonConfiguration})
        action(item).setEnabled(false);
    action(mnuAbout).setEnabled(true);
}

// mid drops as many characters as the data folder's path has: with /data and /data/prog, "/prog"
// is left and goes behind the local folder. The two paths are not compared.
QString frmVT450::Get_Local_Program_Folder()
{
    // The program folder lies within the data folder here, as its written copy does within local data on others.
    return wininfo::VelWinInfo::Get_Local_AppData() + program_folder().mid(data_folder().size());
}

// Blocks until the menu is closed. The item must be one that opens a menu, since menu() is null
// for a plain one.
void frmVT450::popup(MenuItem menu)
{
    action(menu).menu()->exec(QCursor::pos());
}

// An empty result from announce leaves the menus alone. Closing needs the session too, because the
// right state then depends on the windows that remain.
void frmVT450::Set_Main_Menu_State(const QString& window, bool closing, bool only_if_loaded)
{
    const std::optional<OnShow> what = announce(window, closing, only_if_loaded);
    if (what && closing)
        apply_window_closing(menus_, session(), *what);
    else if (what)
        apply_window_opening(menus_, *what);
}

void frmVT450::Load_Resource_Captions()
{
    // Comes first, as the texts fetched below are those of the language in force.
    follow_language(Software_Settings.language_offset);
    // A separator other than a comma counts as a point.
    Machine_Info.decimal_char = Get_Locale_Decimal_Char() == "," ? int{','} : int{'.'};
    const QString company = Software_Settings.company_name.trimmed();
    setWindowTitle(company.isEmpty() ? program_title
                                     : program_title + ' ' + resource_text(common_text::for_company) + ' ' + company);
    menus_.load_captions();
    StatusBar1->load_captions();
    translate_toolkit_texts();
}

QString frmVT450::status(StatusPanel panel) const
{
    return StatusBar1->text(panel);
}

void frmVT450::set_status(StatusPanel panel, const QString& text)
{
    StatusBar1->set_text(panel, text);
}

void frmVT450::set_port_picture(PortPicture picture)
{
    StatusBar1->set_picture(picture);
}

bool frmVT450::show_graph(GraphWindow window)
{
    return show_graph_window(window);
}

std::optional<QColor> frmVT450::Show_Colour_Picker(const QColor& preset, const QPoint& position)
{
    return pick_trace_colour(preset, position);
}

void frmVT450::closeEvent(QCloseEvent* event)
{
    // Starts as false, so a shut_down that throws keeps the window open, just as one that returns
    // false does.
    bool ended = false;
    run_guarded([&] { ended = shut_down(); }, Icon::Error);
    event->setAccepted(ended);
}

} // namespace zento
