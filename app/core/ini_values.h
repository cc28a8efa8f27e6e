#pragma once

#include <QString>

#include <optional>

namespace zento {

/// What Read_Ini_String() gives for a missing file, a missing key or an empty value.
inline const QString missing_value = QStringLiteral("?");
inline constexpr int default_value_length = 255;

/// The path of Zento.ini.
QString Main_Ini_File();

/// One value, cut to `maximum_length` - 1 characters, or "?". A missing file is logged.
QString Read_Ini_String(const QString& file, const QString& section, const QString& key,
                        int maximum_length = default_value_length);

/// Writes one value atomically, creating the file and the section when they are missing. False on failure.
bool Write_Ini_String(const QString& file, const QString& section, const QString& key, const QString& value);

/// The whole part of the magnitude of a value's leading number; 0 when there is none.
int Read_Ini_Number(const QString& file, const QString& section, const QString& key);

/// The number in a stored text. Both "." and "," are decimal marks, since the file may come from another locale.
std::optional<double> stored_number(const QString& text);

} // namespace zento
