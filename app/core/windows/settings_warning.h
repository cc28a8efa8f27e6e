#pragma once

#include "app/core/ini_values.h"

#include <QString>

namespace zento {

/// Tells the user that a settings file could not be written.
void warn_settings_not_saved(const QString& file = Main_Ini_File());

} // namespace zento
