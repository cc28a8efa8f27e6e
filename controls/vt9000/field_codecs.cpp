/*
 * Converts dates, integers, singles and text to and from the bytes or hex digits that a logger
 * stores. The functions share no state and can be called in any order, but those that take a text
 * by reference also rewrite it, so the caller sees what was really encoded or decoded. Singles
 * pass through their 32-bit pattern, and both ways of reading one end in the same helper, so bytes
 * and hex digits agree on what counts as no number.
 */
#include "controls/vt9000/field_codecs.h"

#include "codecs/single_pattern.h"
#include "platform/bytes.h"
#include "platform/clock.h"
#include "platform/encodings.h"

#include <bit>

namespace zento::vt9000 {
namespace {

constexpr int stamp_digits = 8;
constexpr int characters_per_group = 4;
constexpr int bytes_per_group = 3;
constexpr int bits_per_character = 6;
constexpr char16_t first_packed_character = u' ';
constexpr char16_t last_packed_character = u'_';

/// The logger's fields read a pattern that is no finite number, such as erased memory, as 0: the windows show and
/// send back what the control has always given for it.
float single_or_zero(std::uint32_t pattern)
{
    return codecs::single_of_pattern(pattern).value_or(0);
}

} // namespace

std::uint32_t stamp_of_date(DayNumber date)
{
    return static_cast<std::uint32_t>(seconds_between(epoch_2000, date));
}

DayNumber date_of_stamp(std::uint32_t seconds)
{
    return add_seconds(epoch_2000, seconds);
}

QString Get_DateTime_As_Seconds_Since_2000_in_Hex(DayNumber dTime)
{
    return QString::number(stamp_of_date(dTime), 16).toUpper().rightJustified(stamp_digits, '0');
}

DayNumber Get_DateTime_from_Hex_Long(QString& hexTime)
{
    // Missing digits are filled with zeros and surplus ones are cut from the left: "1FF" becomes
    // "000001FF", which is 511 seconds.
    hexTime = hexTime.rightJustified(stamp_digits, '0').right(stamp_digits);
    std::uint32_t seconds = 0;
    for (int digit = 0; digit < stamp_digits; digit += 2)
        seconds = seconds << 8 | hexTime.mid(digit, 2).toUInt(nullptr, 16);
    return date_of_stamp(seconds);
}

QString TimeDownToHundrethsofSecs(bool showHoursandMins)
{
    const DayNumber now = the_clock().precise_now();
    // The fraction of the day becomes milliseconds, so 0.5 gives 43200000, or 12:00. A fraction
    // that rounds up to a whole day wraps to 00:00 in `addMSecs`.
    const auto milliseconds = static_cast<int>(std::lround((now - std::floor(now)) * seconds_per_day * 1000));
    const QTime time = QTime(0, 0).addMSecs(milliseconds);
    return time.toString(showHoursandMins ? "HH:mm:ss." : "ss.") + ('0' + QString::number(time.msec())).right(3);
}

int Bytes_To_Long(int position, const QByteArray& bytes)
{
    // For an array of fewer than four bytes the upper limit is negative, so no position passes.
    return position >= 0 && position <= bytes.size() - 4 ? static_cast<int>(read_u32_le(bytes, position)) : 0;
}

QByteArray Long_To_Bytes(int value)
{
    return u32_le(value);
}

float Bytes_To_Single(int position, const QByteArray& bytes)
{
    return single_or_zero(static_cast<std::uint32_t>(Bytes_To_Long(position, bytes)));
}

QByteArray Single_To_Bytes(float value)
{
    // A negative zero has a pattern of its own, which the firmware is never sent.
    return Long_To_Bytes(value == 0 ? 0 : std::bit_cast<int>(value));
}

QString Single_To_Hex(float value)
{
    const std::uint32_t pattern = value == 0 ? 0 : std::bit_cast<std::uint32_t>(value);
    return QString::number(pattern, 16).toUpper().rightJustified(8, '0');
}

float Hex_To_Single(const QString& hex)
{
    bool ok = false;
    // More than 32 bits of digits fail the conversion as well, and so give 0.
    const std::uint32_t pattern = hex.trimmed().toUInt(&ok, 16);
    return ok ? single_or_zero(pattern) : 0;
}

QByteArray Hex_To_Bytes(const QString& hex)
{
    QByteArray bytes;
    // An odd digit at the end has no partner and is dropped.
    for (qsizetype pair = 0; pair + 1 < hex.size(); pair += 2)
        bytes += char(hex.mid(pair, 2).toUInt(nullptr, 16));
    return bytes;
}

QString Bytes_To_Text(QByteArray bytes)
{
    return from_windows_1252(bytes.replace('\0', ' ')).trimmed();
}

QByteArray Text_To_Bytes(QString& text, int length)
{
    text = text.leftJustified(length, ' ', true);
    // The second cut counts bytes instead of characters, so the field has its exact length
    // whatever the conversion yields.
    return to_windows_1252(text).leftJustified(length, ' ', true);
}

QString Unpack_Ascii(const QByteArray& bytes)
{
    QString text;
    for (qsizetype first = 0; first + bytes_per_group <= bytes.size(); first += bytes_per_group) {
        // The first byte is the highest: 86 28 C0 splits into 33, 34, 35 and 0, and adding 32 to
        // each gives "ABC ". One or two bytes left over at the end are ignored.
        const int group = read_u8(bytes, first) << 16 | read_u8(bytes, first + 1) << 8 | read_u8(bytes, first + 2);
        for (int i = characters_per_group - 1; i >= 0; --i)
            text += QChar(first_packed_character + (group >> (i * bits_per_character) & 0x3F));
    }
    return text;
}

QByteArray Pack_Ascii(QString& text)
{
    text = text.toUpper();
    // Padding has to follow the change to upper case, which can lengthen a text.
    while (text.size() % characters_per_group != 0)
        text += ' ';

    QByteArray bytes;
    for (qsizetype first = 0; first < text.size(); first += characters_per_group) {
        std::uint32_t group = 0;
        for (const QChar character : text.mid(first, characters_per_group)) {
            const char16_t code = character.unicode();
            const bool packable = code >= first_packed_character && code <= last_packed_character;
            group = group << bits_per_character | ((packable ? code : u'?') - first_packed_character);
        }
        // A group fills only 24 bits, so the highest of its four bytes is zero and is left out.
        bytes += value_bytes(group, ByteOrder::HighFirst).right(bytes_per_group);
    }
    return bytes;
}

} // namespace zento::vt9000
