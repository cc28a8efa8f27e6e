/*
 * Small text helpers for the output code: they clean stored texts, name models and files, and
 * format dates and signed numbers.
 */
#include "app/output/output_texts.h"

#include "app/core/local_dates.h"
#include "app/core/logger_types.h"
#include "platform/numbers.h"

#include <QDateTime>
#include <QLocale>

namespace zento {
namespace {

/// Day numbers have no zone; UTC is the one that has no skipped hours.
QDateTime date_time_of(DayNumber moment)
{
    return {date_of(moment), time_of(moment), Qt::UTC};
}

} // namespace

QString Remove_Nul_Chars(QString text)
{
    return text.remove(QChar::Null).trimmed();
}

QString Change_Tmp_To_Jpg(const QString& path)
{
    // Any other ending gives an empty text, which callers must expect. "plot.TMP" becomes
    // "plot.jpg", as the dot is kept.
    if (!path.endsWith(".tmp", Qt::CaseInsensitive))
        return {};
    return path.chopped(3) + "jpg";
}

QString branded_model(int logger_type)
{
    return Get_Branded_Model_Name(Get_Model_Name(logger_type));
}

QString branded_model(int logger_type, const QString& model)
{
    const QString named = Remove_Nul_Chars(model);
    // A model text of only nuls or blanks counts as missing, so the type's own name is used.
    return named.isEmpty() ? branded_model(logger_type) : Get_Branded_Model_Name(named);
}

QString weekday_date_text(DayNumber moment, QLocale::FormatType weekday)
{
    return QLocale().dayName(date_of(moment).dayOfWeek(), weekday) + ' ' + Format_Local_Date(moment, false);
}

QString file_name_stamp(DayNumber moment)
{
    // The day comes first, so names with this stamp do not sort by time.
    return date_time_of(moment).toString("ddMMyyyy_HHmmss");
}

QString signed_text(double value, int decimals)
{
    const QString text = fixed_text(value, decimals);
    // The sign is judged on the rounded text, and zero without a minus gets a plus.
    return text.startsWith('-') ? text : '+' + text;
}

} // namespace zento
