#include "platform/csv.h"

#include "platform/encodings.h"

namespace zento {

QString csv_field(const QString& text, QChar separator)
{
    const bool needs_quotes =
        text.contains(separator) || text.contains('"') || text.contains('\n') || text.contains('\r');
    if (!needs_quotes)
        return text;
    return '"' + QString(text).replace("\"", "\"\"") + '"';
}

QString csv_line(const QStringList& fields, QChar separator)
{
    QString line;
    for (const QString& field : fields)
        line += csv_field(field, separator) + separator;
    return line;
}

QByteArray csv_file_bytes(const QString& text)
{
    QByteArray single_byte = to_windows_1252(text);
    if (from_windows_1252(single_byte) == text)
        return single_byte;
    return "\xEF\xBB\xBF" + text.toUtf8();
}

} // namespace zento
