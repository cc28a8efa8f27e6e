#pragma once

#include "platform/failure.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace zento {

/// The single whose bit pattern is given by up to eight hex digits, most significant first, read as the older tags
/// read it (no subnormal numbers); nothing for a pattern that is no finite single. Text that is no hex gives 0.
std::optional<float> Convert_Hex_To_Single(const QString& hex);

/// The bit pattern of a single as eight upper-case hex digits, "00000000" for either zero; nothing for a value that
/// is no finite number, which a window reports as `single_hex_overflow()`.
std::optional<QString> Convert_Single_To_Hex(float value);

/// What a window shows when a value that is no finite number was to be written as a pattern.
Failure single_hex_overflow();

/// Two upper-case hex digits for each byte.
QString Bytes_To_Hex_Text(const QByteArray& bytes);

/// Two upper-case hex digits for the Windows-1252 code of each character.
QString Text_To_Hex(const QString& text);

/// The four bytes of up to eight hex digits, least significant first; four zero bytes when they are no hex digits.
/// The text is left padded to eight digits.
QByteArray Hex_Text_To_Chars(QString& hex);

/// The first four characters as a number, the first as its lowest byte. A fourth character of code 128 or more adds
/// nothing, for the sum must stay a signed 32-bit number.
std::int32_t Text_To_Long(const QString& text);

/// Packs four characters into three bytes, or unpacks them. Only space to underscore survive; packing upper-cases.
QByteArray Pack_Sixbit_Text(const QByteArray& text, bool pack);

} // namespace zento
