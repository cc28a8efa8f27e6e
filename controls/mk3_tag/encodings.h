#pragma once

#include "platform/dates.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// The fields of a frame's data, all with the low byte first.

namespace zento::mk3 {

QByteArray Convert_Long_To_Frame_Bytes(std::int32_t value);
/// Seconds since 1 January 2005.
QByteArray Convert_Date_To_Frame_Bytes(DayNumber date);
/// Raises a Failure from `source` for a value that is infinite or not a number.
QByteArray Convert_Single_To_Frame_Bytes(float value, const QString& source);

/// 0 for a count of 2^31 or more.
std::int32_t Convert_Reply_Bytes_To_Long(qsizetype start, const QByteArray& bytes);
DayNumber Convert_Reply_Bytes_To_Date(qsizetype start, const QByteArray& bytes);
/// Always finite: the patterns that are no numbers give 0, or 100 when negative.
float Convert_Reply_Bytes_To_Single(qsizetype start, const QByteArray& bytes);
/// Zero bytes count as spaces, and the text is trimmed.
QString Convert_Reply_Bytes_To_Text(qsizetype start, const QByteArray& bytes);

/// Without the spaces at either end; other white space stays.
QString trim_spaces(QString text);

/// Raises the Failure of a value that does not fit its field.
[[noreturn]] void raise_overflow(const QString& source);

} // namespace zento::mk3
