#pragma once

#include "app/core/shell.h"
#include "app/shell/windows/main_menus.h"

#include <QMainWindow>

#include <functional>

namespace zento {

class MainStatusBar;

/// The commands of the toolbar, numbered as its buttons are.
enum class MainCommand { Open = 1, Save, Read, Issue, Network, Print, UnZoom, Configuration };

/// The main window: holds every child window, the menus, the toolbar and the status bar.
class frmVT450 : public QMainWindow, public Shell {
public:
    frmVT450();
    ~frmVT450() override;

    /// Runs `command` for the item, unless a device is busy. A failure that escapes it is shown.
    void route(MenuItem item, std::function<void()> command);

    QToolBar& toolbar() const { return menus_.toolbar(); }
    QString status(StatusPanel panel) const;

    QMdiArea& workspace() override { return *workspace_; }
    QAction& action(MenuItem item) override { return menus_.action(item); }
    void popup(MenuItem menu) override;
    void Set_Main_Menu_State(const QString& window, bool closing, bool only_if_loaded = true) override;
    void Load_Resource_Captions() override;
    void set_status(StatusPanel panel, const QString& text) override;
    void set_port_picture(PortPicture picture) override;
    void Run_Main_Command(MainCommand command);
    bool show_graph(GraphWindow window) override;
    std::optional<QColor> Show_Colour_Picker(const QColor& preset, const QPoint& position) override;

    /// Leaves the user nothing but About: no file, logger or configuration command, and no toolbar button but Exit.
    void Lock_Out_Everything_FDA();

    /// Where the program writes its own files for this user: the counterpart of the program folder in the user's
    /// local data.
    static QString Get_Local_Program_Folder();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void route_main_commands();

    QMdiArea* workspace_;
    MainMenus menus_;
    MainStatusBar* StatusBar1;
};

} // namespace zento
