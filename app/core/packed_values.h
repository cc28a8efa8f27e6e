#pragma once

#include <QByteArray>
#include <QString>

namespace zento {

/// The single whose bit pattern is given by up to eight hex digits, most significant first. A pattern too large for
/// a single gives 100 when negative; when positive it is reported, fails the tag command and gives 0.
float Convert_Hex_To_Single(const QString& hex);

/// The bit pattern of a single as eight upper-case hex digits.
QString Convert_Single_To_Hex(float value);

/// Two upper-case hex digits for each byte.
QString Bytes_To_Hex_Text(const QByteArray& bytes);

/// Packs four characters into three bytes, or unpacks them. Only space to underscore survive; packing upper-cases.
QByteArray Pack_Sixbit_Text(const QByteArray& text, bool pack);

} // namespace zento
