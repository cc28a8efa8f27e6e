#pragma once

#include "app/loggers/legacy_tag.h"

#include <QStringList>

/// How the values of the legacy tag on show are written, in the units that the settings ask for.
namespace zento {

/// Whether tags of this type have the long configuration block: an owner's manifest, a user's manifest of several
/// lines, and intervals from a second to days.
bool has_long_block(int logger_type);

inline constexpr int manifest_line_length = 64;
/// The `value` of a reading of one whole unit.
inline constexpr double thousandths = 1000;

/// The two lines of the oldest tags' manifest, and the first three of the long block's.
QStringList short_manifest_lines(const TAG_INFO& tag);
QStringList long_manifest_lines(const TAG_INFO& tag);

/// "°C" or "°F", "mA" or "V", or the tag's engineering unit.
QString shown_unit(const TAG_INFO& tag);

/// A value in degrees Celsius or in engineering units, in the unit shown.
float shown_set_point(float set_point);
double shown_value(const TAG_READING& reading);

/// A value in the unit shown, as tables write it.
QString value_text(double shown);

/// A set-point with its unit. `gap` goes before an engineering unit.
QString set_point_text(const TAG_INFO& tag, float set_point, int temperature_decimals, const QString& gap);

/// Empty for a reading that raised no alarm.
QString alarm_text(const TAG_READING& reading);

/// "10 mins": the time of day that an interval in days amounts to, in minutes.
QString minutes_text(double interval);

/// A count with the singular or the plural of two resource texts.
QString counted_text(qint64 count, int one_text, int many_text);

} // namespace zento
