#pragma once

#include "app/core/session.h"

namespace zento {

class MainMenus;

/// Changes the menus and the toolbar for a window that has come on show or gone from it, by what else the session
/// shows. Items that the resulting state does not name stay as they are.
void apply_window_opening(MainMenus& menus, OnShow window);
void apply_window_closing(MainMenus& menus, const Session& session, OnShow window);

} // namespace zento
