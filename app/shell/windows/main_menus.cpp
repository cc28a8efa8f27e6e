#include "app/shell/windows/main_menus.h"

#include "app/core/texts.h"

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

Caption resource(int id)
{
    return [id] { return resource_text(id); };
}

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

QString network_caption()
{
    return "QMX " + toolbar_text("USB_MAP")();
}

struct Entry {
    MenuItem item;
    Caption caption;
    const char* icon = nullptr;
    Qt::Key shortcut = {};
};

/// A separator stands between two groups; Qt hides one that has nothing to separate.
using Group = std::vector<Entry>;

struct Menu {
    MenuItem item;
    Caption caption; ///< A popup has none.
    std::vector<Group> groups;
};

const std::vector<Menu> menus = {
    {mnuFile_Top_Level,
     resource(102),
     {{{mnuOpen_Tag_File, toolbar_text("OPEN_FILE"), "open", Qt::Key_F7},
       {mnuClose_Tag_Graph, toolbar_text("CLOSE_FILE"), nullptr, Qt::Key_F8}},
      {{mnuSave_Graph_File, toolbar_text("SAVE_FILE"), "save", Qt::Key_F6}},
      {{mnu_Export_File, resource(110), "export"}},
      {{mnuPrint_Graph, resource(111), "print"},
       {mnuPrint_Whole_Table, resource(112), "table"},
       {mnuPrint_Selected_Table, resource(113)}},
      {{mnuEmail_Graph, resource(1182), "mail"}, {mnuPaste_To_Clipboard, resource(1080), "copy"}},
      {{mnuProgram_Exit, resource(114), "exit"}}}},
    {mnuTag_Commands_Top_Level,
     resource(103),
     {{{mnuRead_Tag, resource(115), "read", Qt::Key_F2},
       {mnuIssue_Tag, resource(116), "issue", Qt::Key_F3},
       {mnuVT9000_MAP, network_caption, "usb"}}}},
    {mnuOptions_Top_Level, resource(104), {{{mnuConfig, resource(117), "settings", Qt::Key_F5}}}},
    {mnuView_Top_Level,
     resource(105),
     {{{mnuShow_Table, resource(1507)},
       {mnuGraph_Info, resource(374), "info"},
       {mnuUnZoom_Graph, resource(118), "unzoom"},
       {mnuChangeLogDescriptor, resource(1583), "edit"},
       {mnuShow_Process_Logger_electrical, resource(1508)}}}},
    {mnuHelp_Top_Level,
     resource(106),
     {{{mnuOnlineHelp, toolbar_text("ONLINE_HELP")},
       {mnuHelp_Contents, resource(1100), "help", Qt::Key_F1},
       {mnuFlashMain, toolbar_text("ANIMATION_TUTOR")}},
      {{mnuRMArequest, toolbar_text("RMA_REQUEST")}},
      {{mnuWeb_Page, resource(120)}, {mnuWebUpdates, toolbar_text("UPDATES")}},
      {{mnuRelease_History, resource(122)},
       {mnuLog_File, resource(123)},
       {mnuClearLog, resource(1101)},
       {mnuResources, from("RESOURCES_FORM", "FORM_TITLE")},
       {mnuLoggerFileFolder, from("ZYNTRA_CONFIG", "LOGGER_FILE_FOLDER"), "folder"},
       {mnuDeviceManager, toolbar_text("DEVICE_MANAGER"), "usb"}},
      {{mnuAbout, resource(124), "info", Qt::Key_F12}}}},

    {mnuPopUP_Print,
     {},
     {{{mnuPop_Print_Graph, resource(111), "graph"},
       {mnuPop_Print_Whole_Table, resource(112), "table"},
       {mnuPop_Print_Selected_Table, resource(113)},
       {mnuPop_Print_Label, resource(1840)}}}},
    {mnuPopUP_Yaxis,
     {},
     {{{mnuSet_Yaxis, resource(1584)},
       {mnuReadingMarkers, resource(1589)},
       {mnuPOP_UNZOOM, resource(118), "unzoom"},
       {mnuChangeTraceColor, resource(1629)}}}},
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

const std::vector<Group> toolbar_groups = {
    {{ButtonOpen, toolbar_text("OPEN_FILE"), "open"}, {ButtonSave, toolbar_text("SAVE_FILE"), "save"}},
    {{ButtonRead, toolbar_text("READ_LOGGER"), "read"},
     {ButtonIssue, toolbar_text("ISSUE_LOGGER"), "issue"},
     {ButtonNetwork, network_caption, "usb"}},
    {{ButtonPrint, toolbar_text("PRINT"), "print"}, {ButtonUnZoom, toolbar_text("UNZOOM"), "unzoom"}},
    {{ButtonConfiguration, toolbar_text("CONFIGURATION"), "settings"}, {ButtonClose, toolbar_text("EXIT"), "exit"}},
};

constexpr QSize toolbar_icon_size(28, 28);

template <class Bar>
void add_groups(Bar& bar, const std::vector<Group>& groups, std::map<MenuItem, QAction*>& actions)
{
    for (const Group& group : groups) {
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

MainMenus::MainMenus(QMainWindow& window)
{
    build_menus(window);
    build_toolbar(window);
    for (const MenuItem item : {mnuShow_Table, mnuShow_Process_Logger_electrical, mnuReadingMarkers})
        action(item).setCheckable(true);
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
        auto* menu = new QMenu(&window);
        add_groups(*menu, description.groups, actions_);
        actions_[description.item] = menu->menuAction();
        if (description.caption)
            window.menuBar()->addMenu(menu);
    }
    for (const auto& [item, group] : submenus) {
        auto* menu = new QMenu(&window);
        add_groups(*menu, {group}, actions_);
        action(item).setMenu(menu);
    }
}

void MainMenus::build_toolbar(QMainWindow& window)
{
    Toolbar1 = window.addToolBar(QString());
    Toolbar1->setMovable(false);
    Toolbar1->setIconSize(toolbar_icon_size);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1->toggleViewAction()->setVisible(false);
    add_groups(*Toolbar1, toolbar_groups, actions_);
}

void MainMenus::load_captions()
{
    const auto caption_groups = [this](const std::vector<Group>& groups) {
        for (const Group& group : groups) {
            for (const Entry& entry : group)
                action(entry.item).setText(entry.caption());
        }
    };
    for (const Menu& menu : menus) {
        if (menu.caption)
            action(menu.item).setText(menu.caption());
        caption_groups(menu.groups);
    }
    for (const auto& [item, group] : submenus)
        caption_groups({group});
    caption_groups(toolbar_groups);
}

} // namespace zento
