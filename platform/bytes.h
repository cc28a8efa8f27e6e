/*
 * Converts between raw bytes and numbers in a stated byte order, whatever the order of the
 * machine. The short helpers fix the type and the low-first order and go through the two
 * templates, so the bounds check for reading lives in one place.
 */
#pragma once

#include "platform/failure.h"
#include "platform/failure_numbers.h"

#include <QByteArray>
#include <QtEndian>

#include <cstdint>

namespace zento {

// 0x1234 is stored as 34 12 with LowFirst and as 12 34 with HighFirst.
enum class ByteOrder { LowFirst, HighFirst };

/// The integer or float at an offset. Raises a Failure where it would reach past the bytes.
template <typename T>
T read_value(QByteArrayView bytes, qsizetype offset, ByteOrder order)
{
    // Two bytes at offset 3 of a four-byte view would end at 5 and are refused. The size is cast
    // to keep the comparison signed.
    if (offset < 0 || offset + qsizetype(sizeof(T)) > bytes.size())
        throw Failure(subscript_out_of_range, "Zento", "Subscript out of range");
    const char* first = bytes.data() + offset;
    return order == ByteOrder::LowFirst ? qFromLittleEndian<T>(first) : qFromBigEndian<T>(first);
}

/// The bytes of an integer or float.
template <typename T>
QByteArray value_bytes(T value, ByteOrder order)
{
    QByteArray bytes(sizeof(T), '\0');
    if (order == ByteOrder::LowFirst)
        qToLittleEndian<T>(value, bytes.data());
    else
        qToBigEndian<T>(value, bytes.data());
    return bytes;
}

inline std::uint8_t read_u8(QByteArrayView bytes, qsizetype offset = 0)
{
    // The order makes no difference to a single byte.
    return read_value<std::uint8_t>(bytes, offset, ByteOrder::LowFirst);
}

inline std::uint16_t read_u16_le(QByteArrayView bytes, qsizetype offset = 0)
{
    return read_value<std::uint16_t>(bytes, offset, ByteOrder::LowFirst);
}

inline std::uint32_t read_u32_le(QByteArrayView bytes, qsizetype offset = 0)
{
    return read_value<std::uint32_t>(bytes, offset, ByteOrder::LowFirst);
}

inline QByteArray u16_le(std::uint16_t value)
{
    return value_bytes(value, ByteOrder::LowFirst);
}

inline QByteArray u32_le(std::uint32_t value)
{
    return value_bytes(value, ByteOrder::LowFirst);
}

} // namespace zento
