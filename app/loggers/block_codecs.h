#pragma once

#include "platform/bytes.h"
#include "platform/dates.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

/// Fields of the byte blocks that the serial tags exchange. Offsets count from 0, ranges include `last`, and numbers
/// have their low byte first unless said otherwise. A field outside its block raises a `Failure`.
namespace zento {

void Put_Long_In_Block(std::int32_t value, int first, QByteArray& block);
/// A date or a duration, as an unsigned count of seconds.
void Put_Date_In_Block(DayNumber days, int first, QByteArray& block);
void Put_Single_In_Block(float value, int first, QByteArray& block, ByteOrder order);
/// The text cut, or padded with spaces, to `length` characters.
void Put_Text_In_Block(const QString& text, int length, int first, QByteArray& block);

std::int32_t Bytes_To_Long(int first, const QByteArray& block);
DayNumber Bytes_To_Date(int first, const QByteArray& block);
/// Nothing for a pattern that is no finite single (see `Convert_Hex_To_Single`).
std::optional<float> Bytes_To_Single(int first, const QByteArray& block, ByteOrder order);
QString Bytes_To_Text(int first, int last, const QByteArray& block, bool trim, bool zero_as_space);

/// The bytes of a hex text that is cut, or padded with spaces, to `digits`. A pair that is not hex gives 0.
QByteArray Hex_Text_To_Bytes(const QString& text, qsizetype digits);

} // namespace zento
