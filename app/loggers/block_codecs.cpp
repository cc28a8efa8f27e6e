/*
 * Writes and reads numbers, dates and texts at given offsets of a byte block. The writers turn
 * their value into bytes and pass through put_bytes, which checks the range before it overwrites
 * anything. Dates travel as seconds since epoch_1899 in both directions.
 */
#include "app/loggers/block_codecs.h"

#include "app/core/packed_values.h"
#include "platform/encodings.h"
#include "platform/failure_numbers.h"

#include <algorithm>

namespace zento {
namespace {

void require_inside(qsizetype first, qsizetype length, const QByteArray& block)
{
    // A field may end exactly at the end of the block: in 8 bytes, 4 bytes fit at offset 4 but
    // raise the failure at 5.
    if (first < 0 || length < 0 || first + length > block.size())
        throw Failure(subscript_out_of_range, "Zento", "Subscript out of range");
}

void put_bytes(const QByteArray& bytes, int first, QByteArray& block)
{
    require_inside(first, bytes.size(), block);
    // Replaces as many bytes as it inserts, so the block keeps its size and later fields their
    // offsets.
    block.replace(first, bytes.size(), bytes);
}

} // namespace

void Put_Long_In_Block(std::int32_t value, int first, QByteArray& block)
{
    put_bytes(value_bytes(value, ByteOrder::LowFirst), first, block);
}

void Put_Date_In_Block(DayNumber days, int first, QByteArray& block)
{
    put_bytes(u32_le(static_cast<std::uint32_t>(seconds_between(epoch_1899, days))), first, block);
}

void Put_Single_In_Block(float value, int first, QByteArray& block, ByteOrder order)
{
    put_bytes(value_bytes(value, order), first, block);
}

void Put_Text_In_Block(const QString& text, int length, int first, QByteArray& block)
{
    // Cut or padded after the conversion, so `length` counts bytes: with 5, "AB" gains three
    // spaces and "ABCDEFG" becomes "ABCDE".
    put_bytes(to_windows_1252(text).leftJustified(length, ' ', true), first, block);
}

std::int32_t Bytes_To_Long(int first, const QByteArray& block)
{
    return read_value<std::int32_t>(block, first, ByteOrder::LowFirst);
}

DayNumber Bytes_To_Date(int first, const QByteArray& block)
{
    return add_seconds(epoch_1899, read_u32_le(block, first));
}

std::optional<float> Bytes_To_Single(int first, const QByteArray& block, ByteOrder order)
{
    // The hex text needs the high byte first whatever the block's order: the low-first bytes 00 00
    // 80 3F become 3F800000, which is 1.0.
    const QByteArray pattern = value_bytes(read_value<std::uint32_t>(block, first, order), ByteOrder::HighFirst);
    return Convert_Hex_To_Single(Bytes_To_Hex_Text(pattern));
}

QString Bytes_To_Text(int first, int last, const QByteArray& block, bool trim, bool zero_as_space)
{
    require_inside(first, last - first + 1, block);
    QByteArray bytes = block.sliced(first, last - first + 1);
    // Done before trimming, so that zeros used as padding at the end are trimmed away too.
    if (zero_as_space)
        bytes.replace('\0', ' ');
    const QString text = from_windows_1252(bytes);
    return trim ? text.trimmed() : text;
}

QByteArray Hex_Text_To_Bytes(const QString& text, qsizetype digits)
{
    QByteArray bytes(digits / 2, '\0');
    // Only whole pairs are read, and bytes beyond the text keep their zero: "1A2B" with 6 digits
    // gives 1A 2B 00.
    const qsizetype pairs = std::min(digits, text.size()) / 2;
    for (qsizetype pair = 0; pair < pairs; ++pair)
        bytes[pair] = static_cast<char>(QStringView(text).sliced(2 * pair, 2).toUInt(nullptr, 16));
    return bytes;
}

} // namespace zento
