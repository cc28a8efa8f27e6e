#pragma once

#include <QString>

/// The user's small preferences (column widths, last choices), kept in Config/user.ini.
namespace zento {

/// The fallback also when others may change the file, or it is a link to a file that is not the user's alone.
QString user_setting(const QString& section, const QString& key, const QString& fallback = {});

/// False when the file could not be written, or is not used, as above.
bool set_user_setting(const QString& section, const QString& key, const QString& value);

/// The path of Config/user.ini when it is there but not used; empty otherwise.
QString refused_user_settings_file();

} // namespace zento
