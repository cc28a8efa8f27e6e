#pragma once

#include "platform/dates.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace zento::vt9000 {

/// The bytes that hold a packed name of twelve characters.
inline constexpr int packed_name_size = 9;

/// A logger counts time in seconds since 1 January 2000. A date before that wraps round.
std::uint32_t stamp_of_date(DayNumber date);
DayNumber date_of_stamp(std::uint32_t seconds);

/// The stamp of a date as eight hexadecimal digits.
QString Get_DateTime_As_Seconds_Since_2000_in_Hex(DayNumber dTime);
/// The date of a stamp in hexadecimal, which is left as eight digits. A pair that is not hexadecimal counts as 0.
DayNumber Get_DateTime_from_Hex_Long(QString& hexTime);
/// The time of day for debug texts.
QString TimeDownToHundrethsofSecs(bool showHoursandMins);

/// Numbers travel low byte first. Reading beyond the array gives 0.
int Bytes_To_Long(int position, const QByteArray& bytes);
QByteArray Long_To_Bytes(int value);
/// Erased memory, and any other pattern that is no finite number, reads as 0.
float Bytes_To_Single(int position, const QByteArray& bytes);
QByteArray Single_To_Bytes(float value);
/// The bit pattern of a single as eight upper-case hex digits, most significant first; "00000000" for either zero.
QString Single_To_Hex(float value);
/// The single of up to eight hex digits of its bit pattern. Patterns that are no finite number, and text that is
/// no hex, give 0.
float Hex_To_Single(const QString& hex);
/// A byte for each pair of hex digits, from the left; a pair that is no hex gives 0.
QByteArray Hex_To_Bytes(const QString& hex);

/// One character per byte, a zero byte as a blank, without blanks at the ends.
QString Bytes_To_Text(QByteArray bytes);
/// Pads or cuts the text to `length` and gives its bytes.
QByteArray Text_To_Bytes(QString& text, int length);

/// Four characters from every three bytes. Trailing blanks stay.
QString Unpack_Ascii(const QByteArray& bytes);
/// Puts the text in upper case, pads it to a multiple of four and gives its six-bit form.
/// A character outside 32..95 is packed as "?".
QByteArray Pack_Ascii(QString& text);

} // namespace zento::vt9000
