/*
 * Turns numbers, dates, temperatures and text into the bytes of a frame's data and back. A single
 * that is not finite raises a Failure when it is to be sent, whereas odd patterns in a reply are
 * mapped to a usable value instead of failing. The last two functions convert between degrees and
 * a 16-bit scale on which 0 stands for -200 and 65535 for 200.
 */
#include "controls/mk3_tag/encodings.h"

#include "codecs/single_pattern.h"
#include "controls/mk3_tag/mk3_tag.h"
#include "platform/bytes.h"
#include "platform/encodings.h"
#include "platform/failure.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace zento::mk3 {
namespace {

constexpr float temperature_limit = 200;
constexpr float temperature_span = 2 * temperature_limit;
constexpr int full_scale = 65535;

} // namespace

QByteArray Convert_Long_To_Frame_Bytes(std::int32_t value)
{
    return u32_le(std::uint32_t(value));
}

QByteArray Convert_Date_To_Frame_Bytes(DayNumber date)
{
    return u32_le(std::uint32_t(seconds_between(epoch_2005, date)));
}

QByteArray Convert_Single_To_Frame_Bytes(float value, const QString& source)
{
    if (!std::isfinite(value))
        raise_overflow(source);
    // -0.0 equals 0, so this drops its sign bit and both zeros go out as four zero bytes.
    const float without_negative_zero = value == 0 ? 0 : value;
    return value_bytes(without_negative_zero, ByteOrder::LowFirst);
}

std::int32_t Convert_Reply_Bytes_To_Long(qsizetype start, const QByteArray& bytes)
{
    // FF FF FF FF reads as -1 and so gives 0.
    return std::max(0, read_value<std::int32_t>(bytes, start, ByteOrder::LowFirst));
}

DayNumber Convert_Reply_Bytes_To_Date(qsizetype start, const QByteArray& bytes)
{
    return add_seconds(epoch_2005, read_u32_le(bytes, start));
}

float Convert_Reply_Bytes_To_Single(qsizetype start, const QByteArray& bytes)
{
    // The tag's rule for a pattern that is no finite number, which the windows show: 100 with the sign bit set, else 0.
    const auto pattern = read_value<std::uint32_t>(bytes, start, ByteOrder::LowFirst);
    return codecs::single_of_pattern(pattern).value_or(codecs::has_sign_bit(pattern) ? 100 : 0);
}

QString Convert_Reply_Bytes_To_Text(qsizetype start, const QByteArray& bytes)
{
    // Takes everything from start to the end of the bytes, so a field with others after it must be
    // cut out first.
    return trim_spaces(from_windows_1252(bytes.mid(start).replace('\0', ' ')));
}

QString trim_spaces(QString text)
{
    while (text.endsWith(' '))
        text.chop(1);
    while (text.startsWith(' '))
        text.remove(0, 1);
    return text;
}

void raise_overflow(const QString& source)
{
    throw Failure(-1, source, "Overflow");
}

int VT45xMk3Tag::Float2ScaledInt(float nFloat)
{
    constexpr float nearly_half = 0.4999F;
    const float celsius = std::clamp(nFloat, -temperature_limit, temperature_limit);
    // 0 degrees gives 200 / 400 * 65535 = 32767.5, halfway between two steps, and ends as 32767.
    const float exact = (celsius + temperature_limit) / temperature_span * float(full_scale);
    int scaled = round_to_int(exact);

    // A tie goes to the odd neighbour.
    const float fraction = exact - float(scaled);
    if (fraction > nearly_half)
        ++scaled;
    else if (fraction < -nearly_half)
        --scaled;
    return std::clamp(scaled, 0, full_scale);
}

float VT45xMk3Tag::ScaledInt2Float(int nLong)
{
    const auto celsius = float(double(nLong) / full_scale * temperature_span - temperature_limit);
    // One step is 400 / 65535, about 0.006 degrees. 32767 comes to about -0.003, which two
    // decimals turn back into 0.
    return float(round_half_even(std::clamp(celsius, -temperature_limit, temperature_limit), 2));
}

} // namespace zento::mk3
