#include "platform/csv.h"

#include "platform/encodings.h"

#include <QRegularExpression>

namespace zento {

namespace {

/// A spreadsheet takes a cell that begins with one of these for a formula, or, for a tab or a carriage return, reads
/// past it to one. A number, signed as readings are, is left to be read as a number.
bool could_be_taken_for_a_formula(const QString& text)
{
    static const QRegularExpression number(R"(\A[+-]?\d+([.,]\d+)?\z)");
    return !text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front()) && !number.match(text).hasMatch();
}

} // namespace

QString csv_field(const QString& text, QChar separator)
{
    // A leading apostrophe makes such a cell text, and the quotes keep it one cell (as OWASP advises for CSV).
    if (could_be_taken_for_a_formula(text))
        return "\"'" + QString(text).replace("\"", "\"\"") + '"';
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
