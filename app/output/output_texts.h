#pragma once

#include "platform/dates.h"

#include <QLocale>
#include <QString>

namespace zento {

/// The text without NUL characters, trimmed.
QString Remove_Nul_Chars(QString text);

/// A scratch file's name with its ".tmp" ending (in any case) made ".jpg"; "" for a name without that ending.
QString Change_Tmp_To_Jpg(const QString& path);

/// The designation under which loggers of a type are sold.
QString branded_model(int logger_type);

/// The same for one logger, from the model that it names itself: a VT9104 is a QMX-104, not a QMX-000.
QString branded_model(int logger_type, const QString& model);

/// The day of the week, named in full or short, before the date in the form of every other date.
QString weekday_date_text(DayNumber moment, QLocale::FormatType weekday = QLocale::LongFormat);

/// "05032024_140709", for the names of reports and archive copies.
QString file_name_stamp(DayNumber moment);

/// With a sign before every number, also before zero.
QString signed_text(double value, int decimals);

} // namespace zento
