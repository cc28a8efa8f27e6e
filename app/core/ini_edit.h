#pragma once

#include "platform/ini.h"

#include <functional>

namespace zento {

/// A key's value, unless it is absent, empty or "?".
std::optional<QString> present_value(const IniFile& ini, const QString& section, const QString& key);

/// Lets `edit` change a file and stores the result, if it differs, in one atomic write. A failure is logged and gives
/// false; a file that cannot be read is neither passed to `edit` nor replaced.
bool edit_ini_file(const QString& file, const std::function<void(IniFile&)>& edit);

} // namespace zento
