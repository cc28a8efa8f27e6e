#include "platform/csv.h"

#include "platform/encodings.h"

#include <QRegularExpression>

namespace zento {

namespace {

/// What a spreadsheet passes over before it looks for a formula: spaces of any width, the no-break space among them,
/// and the invisible marks (a byte-order mark, a zero-width space) that a copied text brings along.
bool is_passed_over(QChar character)
{
    return (character.isSpace() && character != u'\t' && character != u'\r') ||
           character.category() == QChar::Other_Format;
}

/// The characters that begin a formula, in their usual and their full-width forms, which some spreadsheets take for the
/// same; a tab or a carriage return makes a spreadsheet read past it to one.
bool begins_a_formula(QChar character)
{
    return QStringView(u"=+-@\t\r\uFF1D\uFF0B\uFF0D\uFF20").contains(character);
}

/// A spreadsheet takes a cell that begins with one of these for a formula. A number, signed as readings are, is left to
/// be read as a number.
bool could_be_taken_for_a_formula(const QString& text)
{
    static const QRegularExpression number(R"(\A[+-]?\d+([.,]\d+)?\z)");
    qsizetype first = 0;
    while (first < text.size() && is_passed_over(text[first]))
        ++first;
    return first < text.size() && begins_a_formula(text[first]) &&
           !number.match(QStringView(text).mid(first)).hasMatch();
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
