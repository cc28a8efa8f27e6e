#pragma once

#include "app/core/menu_item.h"

#include <map>

class QAction;
class QMainWindow;
class QToolBar;

namespace zento {

/// Builds the menu bar, the popup menus and the toolbar of the main window, which owns them.
class MainMenus {
public:
    explicit MainMenus(QMainWindow& window);

    QAction& action(MenuItem item) const { return *actions_.at(item); }
    QToolBar& toolbar() const { return *Toolbar1; }

    /// Writes every caption and tool tip in the language in force.
    void load_captions();

private:
    void build_menus(QMainWindow& window);
    void build_toolbar(QMainWindow& window);

    std::map<MenuItem, QAction*> actions_;
    QToolBar* Toolbar1 = nullptr;
};

} // namespace zento
