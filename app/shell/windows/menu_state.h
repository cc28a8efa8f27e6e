#pragma once

class QString;

namespace zento {

class MainMenus;

/// Changes the menus and the toolbar for the window of that name. Items that its state does not name stay as they are.
void apply_window_opening(MainMenus& menus, const QString& window);
void apply_window_closing(MainMenus& menus, const QString& window);

} // namespace zento
