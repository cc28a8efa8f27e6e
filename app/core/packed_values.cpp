/*
 * Converts between numbers, text and the packed forms that tags use: hex patterns of singles, byte
 * strings in hex, and six-bit text. Input that does not fit gives an empty optional, zeros or a
 * shortened sum, as each function defines, and nothing is thrown on purpose here.
 */
#include "app/core/packed_values.h"

#include "codecs/single_pattern.h"
#include "platform/encodings.h"
#include "platform/failure_numbers.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace zento {
namespace {

constexpr int single_digits = 8;
// The smallest size that both 6-bit and 8-bit values fill exactly: four of the one, three of the
// other.
constexpr int group_bits = 24;

/// Cuts the bits of `values`, `from` in each, into values of `to` bits, 24 bits at a time.
QByteArray regroup(const QByteArray& values, int from, int to)
{
    QByteArray result;
    for (qsizetype first = 0; first < values.size(); first += group_bits / from) {
        std::uint32_t group = 0;
        // Values missing at the end count as zero, so the result is always whole groups: five
        // characters pack into six bytes, and unpacking gives eight characters, the last three
        // spaces.
        for (qsizetype i = first; i < first + group_bits / from; ++i)
            group = group << from | (i < values.size() ? static_cast<std::uint8_t>(values[i]) % (1U << from) : 0);
        for (int shift = group_bits - to; shift >= 0; shift -= to)
            result.append(static_cast<char>((group >> shift) % (1U << to)));
    }
    return result;
}

QByteArray shifted(QByteArray values, int by)
{
    for (char& value : values)
        value = static_cast<char>(value + by);
    return values;
}

} // namespace

std::optional<float> Convert_Hex_To_Single(const QString& hex)
{
    // Tags know no subnormal numbers: every exponent is an ordinary one.
    const std::uint32_t pattern = hex.left(single_digits).toUInt(nullptr, 16);
    return codecs::single_of_pattern(pattern, codecs::ZeroExponent::ordinary);
}

std::optional<QString> Convert_Single_To_Hex(float value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Minus zero equals zero in this comparison, so its sign bit, which would give 80000000, is
    // dropped.
    const std::uint32_t pattern = value != 0 ? std::bit_cast<std::uint32_t>(value) : 0;
    return QString::number(pattern, 16).toUpper().rightJustified(single_digits, '0');
}

Failure single_hex_overflow()
{
    return Failure(overflow, "IEEE754 Error  DtoF", "Overflow");
}

QString Bytes_To_Hex_Text(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QString Text_To_Hex(const QString& text)
{
    return Bytes_To_Hex_Text(to_windows_1252(text));
}

QByteArray Hex_Text_To_Chars(QString& hex)
{
    constexpr int digits = 8;
    // Padding never cuts, so nine digits stay nine and fail the size check below. The caller's
    // string stays changed even then.
    hex = hex.rightJustified(digits, '0');
    const bool valid = hex.size() == digits && std::ranges::all_of(hex, [](QChar c) {
                           return c.unicode() < 0x80 && std::isxdigit(c.unicode());
                       });
    if (!valid)
        return QByteArray(digits / 2, '\0');
    // The check above is needed because `fromHex()` skips characters that are no hex digits. "1A2"
    // becomes 000001A2, and reversed the bytes are A2 01 00 00.
    QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    std::ranges::reverse(bytes);
    return bytes;
}

std::int32_t Text_To_Long(const QString& text)
{
    const QByteArray codes = to_windows_1252(text.left(4));
    std::int32_t sum = 0;
    for (int place = 0; place < codes.size(); ++place) {
        const auto code = std::uint8_t(codes[place]);
        // In the highest place, 0x80 would already add 2^31, one more than the sum can hold.
        if (place == 3 && code >= 0x80)
            break;
        // "AB" gives 65 + 66 * 256 = 16961.
        sum += std::int32_t(code) << (8 * place);
    }
    return sum;
}

QByteArray Pack_Sixbit_Text(const QByteArray& text, bool pack)
{
    // "ABCD" becomes 33, 34, 35, 36 and packs into 86 28 E4. Without upper-casing, "a" would be
    // 65, lose its top bit and come back as "!".
    return pack ? regroup(shifted(text.toUpper(), -' '), 6, 8) : shifted(regroup(text, 8, 6), ' ');
}

} // namespace zento
