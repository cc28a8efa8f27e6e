#pragma once

#include <QString>

/// The user's small preferences (column widths, last choices), kept in Config/user.ini.
namespace zento {

QString user_setting(const QString& section, const QString& key, const QString& fallback = {});

/// False when the file could not be written.
bool set_user_setting(const QString& section, const QString& key, const QString& value);

} // namespace zento
