#pragma once

#include <QByteArray>
#include <QString>

namespace zento {

/// Windows-1252, the encoding on the wire and in checksums. A character that it lacks becomes "?". NULs are kept.
QByteArray to_windows_1252(QStringView text);
QString from_windows_1252(QByteArrayView bytes);

/// The text of a file: each line UTF-8, or Windows-1252 where its bytes are not UTF-8.
QString decode_text_file(QByteArrayView bytes);

} // namespace zento
