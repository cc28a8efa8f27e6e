#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zento {

/// The field as a spreadsheet reads it back whole, as data: quoted, with its quotes doubled, when it holds the
/// separator, a quote or a line break; and quoted behind an apostrophe when it is text that begins with "=", "+",
/// "-", "@" (or their full-width forms), a tab or a carriage return, which a spreadsheet would take for a formula,
/// even behind spaces, no-break spaces or invisible marks such as a byte-order mark. Numbers stay as they are.
QString csv_field(const QString& text, QChar separator);

/// The fields of one line, each followed by the separator.
QString csv_line(const QStringList& fields, QChar separator);

/// The file's bytes: Windows-1252, which every spreadsheet reads, when each character fits it, and otherwise UTF-8
/// behind a byte-order mark, which tells a spreadsheet what it is.
QByteArray csv_file_bytes(const QString& text);

} // namespace zento
