/*
 * Decides which menu items and toolbar buttons are enabled and visible as windows open and close.
 * A table holds one change for each item and state; the two public functions choose a state for a
 * window, and apply carries out that state's column. Closing also asks the session what is still
 * on show, because a report or graph that stays needs its own commands back. Changes that depend
 * on the download, the zoom or the reader are worked out at the moment of the call, so they take
 * effect when a state is next applied.
 */
#include "app/shell/windows/menu_state.h"

#include "app/core/settings.h"
#include "app/core/windows/form.h"
#include "app/loggers/shown_download.h"
#include "app/reading/reader_port.h"
#include "app/shell/windows/commands.h"
#include "app/shell/windows/main_menus.h"
#include "app/tag_report/windows/report_window.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QToolBar>

#include <array>

namespace zento {
namespace {

using enum MenuItem;

// The values are column indices into the table below, so a new state goes before state_count and
// needs a column at the same position.
enum State { NothingOpen, Locked, ReportOpen, GraphOpen, OverlayOpen, ReportAfterConfiguration, state_count };

// keep must stay first: as the value 0, it is what a row with too few columns is filled up with,
// and it leaves the item untouched.
enum Change {
    keep,
    on,
    off,
    shown,    ///< enabled and visible
    gone,     ///< disabled and hidden
    if_new,   ///< enabled while the data on show is in no file
    show_new, ///< shown while it is in no file, otherwise gone
    see_new,  ///< visible, and enabled while the data on show is in no file
    if_zoom,  ///< enabled while the report is zoomed
    show_zoom,
    if_tag, ///< enabled when a tag or a 1-Wire logger can be reached
    if_usb, ///< enabled when the reader is the VT9000's USB cable
};

// changes[ReportOpen] is the third value of a row. For mnuSave_Graph_File it is show_new: a
// download that is already in a file makes the item disabled and hidden when the report opens.
struct Row {
    MenuItem item;
    std::array<Change, state_count> changes;
};

// clang-format off
constexpr Row rows[] = {
    //                                   nothing locked report    graph     overlay after configuration
    {ButtonOpen,                        {on,     off,   off,      off,      off,    off}},
    {ButtonSave,                        {off,    off,   if_new,   off,      off,    if_new}},
    {ButtonRead,                        {if_tag, off,   off,      off,      off,    off}},
    {ButtonIssue,                       {if_tag, off,   off,      off,      off,    off}},
    {ButtonNetwork,                     {if_usb, off,   off,      off,      off,    keep}},
    {ButtonPrint,                       {off,    off,   on,       off,      off,    on}},
    {ButtonUnZoom,                      {off,    off,   off,      off,      off,    if_zoom}},
    {ButtonConfiguration,               {on,     off,   keep,     off,      off,    on}},
    {mnuTag_Commands_Top_Level,         {on,     off,   keep,     off,      off,    keep}},
    {mnuView_Top_Level,                 {off,    keep,  on,       keep,     keep,   keep}},
    {mnuOpen_Tag_File,                  {shown,  gone,  gone,     gone,     gone,   gone}},
    {mnuClose_Tag_Graph,                {gone,   off,   shown,    shown,    shown,  shown}},
    {mnuSave_Graph_File,                {gone,   off,   show_new, see_new,  on,     show_new}},
    {mnu_Export_File,                   {gone,   off,   shown,    gone,     gone,   shown}},
    {mnuPrint_Graph,                    {gone,   off,   shown,    gone,     gone,   shown}},
    {mnuPrint_Whole_Table,              {gone,   off,   shown,    gone,     gone,   shown}},
    {mnuPrint_Selected_Table,           {gone,   off,   keep,     gone,     gone,   keep}},
    {mnuEmail_Graph,                    {gone,   off,   shown,    shown,    on,     shown}},
    {mnuPaste_To_Clipboard,             {gone,   off,   shown,    shown,    on,     shown}},
    {mnuRead_Tag,                       {if_tag, off,   off,      off,      off,    off}},
    {mnuIssue_Tag,                      {if_tag, off,   off,      off,      off,    off}},
    {mnuVT9000_MAP,                     {if_usb, off,   off,      off,      off,    keep}},
    {mnuConfig,                         {on,     off,   keep,     off,      off,    on}},
    {mnuShow_Table,                     {gone,   off,   shown,    gone,     gone,   shown}},
    {mnuGraph_Info,                     {gone,   off,   shown,    gone,     gone,   shown}},
    {mnuUnZoom_Graph,                   {gone,   off,   off,      gone,     gone,   show_zoom}},
    {mnuPOP_UNZOOM,                     {off,    off,   off,      off,      off,    if_zoom}},
    {mnuChangeLogDescriptor,            {gone,   off,   show_new, gone,     gone,   show_new}},
    {mnuShow_Process_Logger_electrical, {gone,   off,   shown,    gone,     gone,   shown}},
};
// clang-format on

bool is_enabled_by(Change change)
{
    // Gives the enabled half of a change; visibility is settled in apply. off and gone end in the
    // default, while keep is filtered out by the caller.
    const ReaderKind reader = reader_kind_of(Software_Settings.reader_type);
    switch (change) {
    case on:
    case shown:
        return true;
    case if_new:
    case show_new:
    case see_new:
        return !shown_download().data_in_file;
    case if_zoom:
    case show_zoom:
        return is_report_zoomed();
    case if_tag:
        // A 1-Wire adapter counts without a look at the port, the USB cable does not count at all,
        // and another kind of reader counts while its port is open.
        return reader == ReaderKind::OneWireAdapter || (reader != ReaderKind::UsbCable && Is_Reader_Port_Open());
    case if_usb:
        return reader == ReaderKind::UsbCable;
    default:
        return false;
    }
}

// An item with keep holds what an earlier state gave it, so the result can depend on the state
// applied before.
void apply(MainMenus& menus, State state)
{
    for (const Row& row : rows) {
        const Change change = row.changes[state];
        if (change == keep)
            continue;
        const bool enabled = is_enabled_by(change);
        // For these four, visible and enabled go together, so one answer serves both. Changes such
        // as off and if_zoom leave visibility alone: mnuClose_Tag_Graph, hidden by gone when
        // nothing is open, stays hidden under the off of Locked.
        if (change == shown || change == gone || change == show_new || change == show_zoom)
            menus.action(row.item).setVisible(enabled);
        else if (change == see_new)
            menus.action(row.item).setVisible(true);
        menus.action(row.item).setEnabled(enabled);
    }

    // Locked and the two report states leave the toolbar as they find it.
    if (state == NothingOpen)
        menus.toolbar().show();
    else if (state == GraphOpen || state == OverlayOpen)
        menus.toolbar().hide();
}

void enable(MainMenus& menus, std::initializer_list<MenuItem> items, bool enabled)
{
    for (const MenuItem item : items)
        menus.action(item).setEnabled(enabled);
}

// The windows that share one branch when they close. Read is not among them, as its closing has a
// function of its own.
bool is_logger_tool(OnShow window)
{
    return window == OnShow::Issue || window == OnShow::FamilyIssue || window == OnShow::LoggerConfiguration ||
           window == OnShow::Explorer;
}

/// A graph that stays open must go on locking out the commands that would replace its data.
State state_without_tool_window(const Session& session)
{
    // Asked first, so a graph wins over an overlay if both are on show.
    if (session.shows(OnShow::Graph))
        return GraphOpen;
    return session.shows(OnShow::Overlay) ? OverlayOpen : NothingOpen;
}

void apply_configuration_closing(MainMenus& menus, const Session& session)
{
    const bool report = session.shows(OnShow::Report);
    // Opening the configuration applied Locked, which switched ButtonConfiguration and mnuConfig
    // off. ReportOpen has keep for both and would leave them off; ReportAfterConfiguration
    // switches them on and brings unzoom back for a zoomed report.
    apply(menus, report ? ReportAfterConfiguration : state_without_tool_window(session));
    // The session can show a report that is carried by another window class, so the pointer is
    // tested as well.
    if (auto* window = find_form<frmGraphRpt>(); window && report)
        window->frame().showMaximized();
}

/// The read window closes after it has opened the window that shows what it read.
void apply_read_closing(MainMenus& menus, const Session& session)
{
    // These branches correct a few items on top of the state in force. Applying NothingOpen here
    // would offer commands that do not suit the window still on show; it is right just when none
    // of these windows is there.
    if (session.shows(OnShow::Report)) {
        enable(menus, {ButtonRead, ButtonIssue, mnuRead_Tag, mnuIssue_Tag}, false);
        // Named one by one because the ReportOpen column has keep for the configuration items.
        enable(menus, {ButtonConfiguration, mnuConfig, mnuClose_Tag_Graph}, true);
    } else if (session.shows(OnShow::Graph)) {
        menus.toolbar().hide();
        enable(menus, {mnuRead_Tag, mnuIssue_Tag, mnuConfig}, false);
        enable(menus, {mnuClose_Tag_Graph}, true);
    } else if (session.shows(OnShow::Issue) || session.shows(OnShow::FamilyIssue)) {
        enable(menus, {ButtonConfiguration, mnuConfig, ButtonRead, ButtonIssue, mnuRead_Tag, mnuIssue_Tag}, false);
    } else {
        apply(menus, NothingOpen);
    }
}

} // namespace

// A window that is not named here, such as Read, leaves the menus as they are.
void apply_window_opening(MainMenus& menus, OnShow window)
{
    if (window == OnShow::TagFiles || window == OnShow::Configuration || is_logger_tool(window))
        apply(menus, Locked);
    else if (window == OnShow::Report)
        apply(menus, ReportOpen);
    else if (window == OnShow::Graph)
        apply(menus, GraphOpen);
    else if (window == OnShow::Overlay)
        apply(menus, OverlayOpen);
}

// The order of the tests matters: Issue is a logger tool too, so its hand-over to FamilyIssue is
// tested before the general branch, which would unload the report and lift the lock under the new
// window.
void apply_window_closing(MainMenus& menus, const Session& session, OnShow window)
{
    if (window == OnShow::TagFiles) {
        // With a graph or an overlay still on show, its state comes back and not NothingOpen, so
        // opening a file stays unavailable.
        apply(menus, state_without_tool_window(session));
    } else if (window == OnShow::Configuration) {
        apply_configuration_closing(menus, session);
    } else if (window == OnShow::Report || window == OnShow::Graph || window == OnShow::Overlay) {
        // The lock set by an open configuration window has to last. When that window closes,
        // apply_configuration_closing chooses the state from what is left.
        if (!session.shows(OnShow::Configuration))
            apply(menus, NothingOpen);
    } else if (window == OnShow::Issue && session.shows(OnShow::FamilyIssue)) {
        // It has handed over to the window of the tag that it found.
        apply(menus, Locked);
    } else if (is_logger_tool(window)) {
        // A report that stays, because its save question was cancelled, keeps its own commands. The report is closed
        // by the name it announced itself with, whichever window carries it.
        apply(menus, unload_form("frmGraphRpt") ? state_without_tool_window(session) : ReportOpen);
    } else if (window == OnShow::Read) {
        apply_read_closing(menus, session);
    } else if (window == OnShow::AdministratorLockOut) {
        menus.toolbar().show();
        // Sets these four directly and not through a state, so other items keep what they have.
        enable(menus, {mnuFile_Top_Level, mnuTag_Commands_Top_Level, mnuView_Top_Level, mnuConfig}, true);
    }
}

} // namespace zento
