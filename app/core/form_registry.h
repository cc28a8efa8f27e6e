#pragma once

#include <QString>

namespace zento {

/// True from a window's construction to the end of its unload, whether it is shown or not. Names are case-sensitive.
bool Is_Form_Loaded(const QString& name);

/// Unloads the window of that name, if there is one. False when the window refuses.
bool unload_form(const QString& name);

} // namespace zento
