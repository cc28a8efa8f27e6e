/*
 * Turns constant tables of menus, submenus and toolbar buttons into Qt actions and stores them in
 * a single map keyed by MenuItem, through which other code reaches them. Captions are held as
 * functions, not strings, so building and labelling are separate passes: the constructor makes
 * actions with empty text, and load_captions walks the same tables to write the texts. That pass
 * has to run once before the texts appear and again after a change of language. An item must stand
 * in one of the tables before action() is called for it.
 */
#include "app/shell/windows/main_menus.h"

#include "app/core/texts.h"
#include "app/output/text_ids.h"
#include "app/shell/windows/shell_captions.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <functional>
#include <vector>

namespace zento {
namespace {

using enum MenuItem;

/// Gives a caption in the language in force.
using Caption = std::function<QString()>;

// The id is captured and looked up at each call, so the caption follows a later change of
// language. A QString taken here would be fixed while the tables below are initialised.
Caption resource(int id)
{
    return [id] { return resource_text(id); };
}

// Captures the two pointers, not the characters, so both arguments must outlive the caption. The
// string literals passed here last for the whole run; a pointer into a temporary would dangle by
// the time load_captions uses it.
Caption from(const char* section, const char* key)
{
    return [section, key] { return language_text(section, key); };
}

Caption toolbar_text(const char* key)
{
    return from("MAIN_FORM_TOOLBAR", key);
}

/// The explorer adds the logger's serial number when it opens the menu.
Caption explorer_text(const char* key)
{
    return from("USB_MAP_FORM", key);
}

Caption export_text(const char* key)
{
    return from("EXPORT_MENU", key);
}

// Serves as a Caption as it stands, so the tables name it without calling it. The second pair of
// brackets below calls the Caption that toolbar_text returns.
QString network_caption()
{
    return "QMX " + toolbar_text("USB_MAP")();
}

// One row becomes one action. The defaults let a row stop early, but a row with a shortcut and no
// picture has to write nullptr for the icon, as mnuClose_Tag_Graph does.
struct Entry {
    MenuItem item;
    Caption caption;
    // Bare name of a picture in the resources: "open" becomes :/icons/open.svg. Null leaves the
    // action without one.
    const char* icon = nullptr;
    Qt::Key shortcut = {};
};

/// A separator stands between two groups; Qt hides one that has nothing to separate.
using Group = std::vector<Entry>;

struct Menu {
    // Key of the action that opens the menu, so a whole menu can be disabled or renamed like a
    // single item.
    MenuItem item;
    Caption caption; ///< A popup has none.
    std::vector<Group> groups;
};

// The order here is the order on screen. No MenuItem may stand twice in the tables, because the
// second action would replace the first in the map: the first would stay in its menu with no text
// and out of reach of action(). Unzoom therefore has three items: mnuUnZoom_Graph, mnuPOP_UNZOOM
// and ButtonUnZoom.
const std::vector<Menu> menus = {
    {mnuFile_Top_Level,
     resource(shell_caption::file_menu),
     {{{mnuOpen_Tag_File, toolbar_text("OPEN_FILE"), "open", Qt::Key_F7},
       {mnuClose_Tag_Graph, toolbar_text("CLOSE_FILE"), nullptr, Qt::Key_F8}},
      {{mnuSave_Graph_File, toolbar_text("SAVE_FILE"), "save", Qt::Key_F6}},
      {{mnu_Export_File, resource(shell_caption::export_data), "export"}},
      {{mnuPrint_Graph, resource(shell_caption::print_graph), "print"},
       {mnuPrint_Whole_Table, resource(shell_caption::print_whole_table), "table"},
       {mnuPrint_Selected_Table, resource(shell_caption::print_selected_table)}},
      {{mnuEmail_Graph, resource(shell_caption::email_graph), "mail"},
       {mnuPaste_To_Clipboard, resource(shell_caption::copy_graph), "copy"}},
      {{mnuProgram_Exit, resource(shell_caption::exit_program), "exit"}}}},
    {mnuTag_Commands_Top_Level,
     resource(shell_caption::logger_menu),
     {{{mnuRead_Tag, resource(shell_caption::read_logger), "read", Qt::Key_F2},
       {mnuIssue_Tag, resource(shell_caption::issue_logger), "issue", Qt::Key_F3},
       {mnuVT9000_MAP, network_caption, "usb"}}}},
    {mnuOptions_Top_Level,
     resource(shell_caption::options_menu),
     {{{mnuConfig, resource(shell_caption::configuration), "settings", Qt::Key_F5}}}},
    {mnuView_Top_Level,
     resource(shell_caption::view_menu),
     {{{mnuShow_Table, resource(shell_caption::show_table)},
       {mnuGraph_Info, resource(shell_caption::logger_info), "info"},
       {mnuUnZoom_Graph, resource(shell_caption::unzoom_graph), "unzoom"},
       {mnuChangeLogDescriptor, resource(text_id::descriptor_prompt), "edit"},
       {mnuShow_Process_Logger_electrical, resource(shell_caption::show_electrical_units)}}}},
    {mnuHelp_Top_Level,
     resource(shell_caption::help_menu),
     {{{mnuOnlineHelp, toolbar_text("ONLINE_HELP")},
       {mnuHelp_Contents, resource(shell_caption::help_contents), "help", Qt::Key_F1},
       {mnuFlashMain, toolbar_text("ANIMATION_TUTOR")}},
      {{mnuRMArequest, toolbar_text("RMA_REQUEST")}},
      {{mnuWeb_Page, resource(shell_caption::web_page)}, {mnuWebUpdates, toolbar_text("UPDATES")}},
      {{mnuRelease_History, resource(shell_caption::release_history)},
       {mnuLog_File, resource(shell_caption::read_log)},
       {mnuClearLog, resource(shell_caption::clear_log)},
       {mnuResources, from("RESOURCES_FORM", "FORM_TITLE")},
       {mnuLoggerFileFolder, from("ZYNTRA_CONFIG", "LOGGER_FILE_FOLDER"), "folder"},
       {mnuDeviceManager, toolbar_text("DEVICE_MANAGER"), "usb"}},
      {{mnuAbout, resource(shell_caption::about), "info", Qt::Key_F12}}}},

    {mnuPopUP_Print,
     {},
     {{{mnuPop_Print_Graph, resource(shell_caption::print_graph), "graph"},
       {mnuPop_Print_Whole_Table, resource(shell_caption::print_whole_table), "table"},
       {mnuPop_Print_Selected_Table, resource(shell_caption::print_selected_table)},
       {mnuPop_Print_Label, resource(shell_caption::print_manifest_label)}}}},
    {mnuPopUP_Yaxis,
     {},
     {{{mnuSet_Yaxis, resource(shell_caption::set_axis)},
       {mnuReadingMarkers, resource(shell_caption::reading_markers)},
       {mnuPOP_UNZOOM, resource(shell_caption::unzoom_graph), "unzoom"},
       {mnuChangeTraceColor, resource(shell_caption::trace_colour)}}}},
    {mnuPopVT9000,
     {},
     {{{mnuVT9000_Config, explorer_text("Configure"), "settings"}},
      {{mnuVT9000_Download, explorer_text("Download"), "read"}},
      {{mnuVT9000_RealTime, explorer_text("REALTIME"), "graph"}},
      {{mnuVT9000_Manifest, from("GRAPH_TREE", "USER_MANIFEST"), "edit"}}}},
    {mnuPopExport,
     {},
     {{{mnuMulti_ExportCSV, export_text("CSV")},
       {mnuMulti_ExportJPG, export_text("JPG")},
       {mnuMulti_ExportBMP, export_text("BMP")},
       {mnuMulti_ExportMETA, export_text("META")},
       {mnuMulti_ExportEMAIL, export_text("EMAIL")},
       {mnuMulti_PrintCSV, export_text("PRINT_TABLE")},
       {mnuMulti_ExportCustomText, export_text("CUSTOM_TEXT")},
       {mnuSpecialExport, export_text("CUSTOM_EXPORT")}}}},
    {mnuPopGraphComment,
     {},
     {{{mnuGraphSubTitle, from("GRAPH_COMMENTS", "EDIT_DESCRIPTOR")}},
      {{mnuCommentSettings, from("GRAPH_COMMENTS", "ADD_COMMENT"), "add"},
       {mnuEditComment, from("GRAPH_COMMENTS", "EDIT_COMMENT"), "edit"},
       {mnuClearAllComments, from("GRAPH_COMMENTS", "DELETE_ALL"), "delete"}},
      {{mnuAddHorzLine, from("GRAPH_HORZLINE", "ADD_HORZ_LINE"), "add"},
       {mnuEditHorzLine, from("GRAPH_HORZLINE", "EDIT_LINE"), "edit"},
       {mnuClearHorzLine, from("GRAPH_HORZLINE", "DELETE_ALL"), "delete"}}}},
    {mnuPopGraphCommentMove,
     {},
     {{{mnuCommentMoveText, from("GRAPH_COMMENTS", "MOVE_TEXT")},
       {mnuCommentMovePointer, from("GRAPH_COMMENTS", "MOVE_POINTER")}}}},
    {mnuPopShowCopy, {}, {{{mnuCopyToClipboard, from("MULTI_GRAPH", "COPY"), "copy"}}}},
    {mnuOverLay_PopUp,
     {},
     {{{mnuOverLay_Graph_Title, from("OVERLAY_GRAPH", "CHANGE_GRAPH_TITLE")},
       {mnuOverlay_Graph_Sub_title, from("OVERLAY_GRAPH", "CHANGE_GRAPH_SUBTITLE")}}}},
};

/// Menus that open from an item of another menu.
const std::vector<std::pair<MenuItem, Group>> submenus = {
    {mnuFlashMain,
     {{mnuFlashquickstart, toolbar_text("TUTOR_QUICK_START")},
      {mnuFlashissue, toolbar_text("TUTOR_ISSUE")},
      {mnuFlashgraphing, toolbar_text("TUTOR_GRAPHING")},
      {mnuHelpGraphAnnotations, toolbar_text("TUTOR_GRAPH_ANNOTATIONS")}}},
};

// A button has an action of its own beside the menu item for the same command, so the two are
// enabled separately. These rows carry no shortcuts: F7 belongs to mnuOpen_Tag_File, and Qt
// triggers neither of two enabled actions that claim the same key in one window.
const std::vector<Group> toolbar_groups = {
    {{ButtonOpen, toolbar_text("OPEN_FILE"), "open"}, {ButtonSave, toolbar_text("SAVE_FILE"), "save"}},
    {{ButtonRead, toolbar_text("READ_LOGGER"), "read"},
     {ButtonIssue, toolbar_text("ISSUE_LOGGER"), "issue"},
     {ButtonNetwork, network_caption, "usb"}},
    {{ButtonPrint, toolbar_text("PRINT"), "print"}, {ButtonUnZoom, toolbar_text("UNZOOM"), "unzoom"}},
    {{ButtonConfiguration, toolbar_text("CONFIGURATION"), "settings"}, {ButtonClose, toolbar_text("EXIT"), "exit"}},
};

constexpr QSize toolbar_icon_size(28, 28);

// Serves QMenu and QToolBar alike, as it needs just actions(), addSeparator() and addAction() of
// them. The bar owns the actions it creates; the map borrows the pointers.
template <class Bar>
void add_groups(Bar& bar, const std::vector<Group>& groups, std::map<MenuItem, QAction*>& actions)
{
    for (const Group& group : groups) {
        // Asks the bar, not a loop counter, whether something stands before this group: three
        // filled groups get two separators, and one group gets none.
        if (!bar.actions().isEmpty())
            bar.addSeparator();
        for (const Entry& entry : group) {
            QAction* action = bar.addAction(QString());
            if (entry.icon)
                action->setIcon(QIcon(QString(":/icons/%1.svg").arg(entry.icon)));
            if (entry.shortcut)
                action->setShortcut(entry.shortcut);
            actions[entry.item] = action;
        }
    }
}

} // namespace

// The tables must be built before the action() calls below, because action() uses at(), which
// throws for an item that is not in the map yet.
MainMenus::MainMenus(QMainWindow& window)
{
    build_menus(window);
    build_toolbar(window);
    // Qt flips the check mark of these items itself on a trigger, before the connected command
    // runs.
    for (const MenuItem item : {mnuShow_Table, mnuShow_Process_Logger_electrical, mnuReadingMarkers})
        action(item).setCheckable(true);
    // The state table in menu_state.cpp has no row for this item, so opening or closing a window
    // does not change it.
    action(mnuClearHorzLine).setEnabled(false);
    // Kept out of sight: no online help, updates or tutor come with the program. Each opens what [HELP] in the main
    // INI file names for it, or says that nothing is set.
    for (const MenuItem item : {mnuOnlineHelp, mnuWebUpdates, mnuFlashMain})
        action(item).setVisible(false);
    // Built, but offered nowhere: the readings table exports the same readings as CSV.
    action(mnuMulti_ExportCustomText).setVisible(false);
}

void MainMenus::build_menus(QMainWindow& window)
{
    for (const Menu& description : menus) {
        // The window is the parent and deletes the menu; QMenuBar::addMenu does not take ownership
        // of it.
        auto* menu = new QMenu(&window);
        add_groups(*menu, description.groups, actions_);
        // Stores the action that opens the menu, not the menu. frmVT450::popup goes the other way
        // and gets the menu back from this action.
        actions_[description.item] = menu->menuAction();
        // Tests whether there is a caption function, not whether its text is empty.
        if (description.caption)
            window.menuBar()->addMenu(menu);
    }
    // Comes second because a submenu hangs from an item that the first loop has created. It has no
    // heading of its own, so no further action is stored for it.
    for (const auto& [item, group] : submenus) {
        auto* menu = new QMenu(&window);
        add_groups(*menu, {group}, actions_);
        action(item).setMenu(menu);
    }
}

void MainMenus::build_toolbar(QMainWindow& window)
{
    // Toolbar1 is null up to this point, so toolbar() must not be used earlier. The window owns
    // the bar.
    Toolbar1 = window.addToolBar(QString());
    Toolbar1->setMovable(false);
    Toolbar1->setIconSize(toolbar_icon_size);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Takes away the entry with which a main window's context menu lets the user hide a toolbar;
    // showing and hiding is left to the program's states.
    Toolbar1->toggleViewAction()->setVisible(false);
    add_groups(*Toolbar1, toolbar_groups, actions_);
}

// May be called any number of times, since the captions are evaluated anew. The buttons' tool tips
// follow, because Qt derives them from the text when none is set.
void MainMenus::load_captions()
{
    const auto caption_groups = [this](const std::vector<Group>& groups) {
        for (const Group& group : groups) {
            for (const Entry& entry : group)
                action(entry.item).setText(entry.caption());
        }
    };
    for (const Menu& menu : menus) {
        // Calling the empty std::function of a popup would throw std::bad_function_call.
        if (menu.caption)
            action(menu.item).setText(menu.caption());
        caption_groups(menu.groups);
    }
    // The item that opens the submenu got its text above, as an ordinary entry of its menu.
    for (const auto& [item, group] : submenus)
        caption_groups({group});
    caption_groups(toolbar_groups);
}

} // namespace zento
