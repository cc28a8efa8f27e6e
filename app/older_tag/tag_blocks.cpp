/*
 * Packs tag settings into fixed-size byte blocks and unpacks such blocks into TAG_INFO. An encoder
 * starts from a block of zeros and writes each field at a named offset, and its decoder reads the
 * same offsets, so a change of layout has to be made in both. The short block holds alarms in
 * fixed point under one shared flag byte, while the long block holds them as floats. Manifest
 * lines have no separators and are found again by their column widths alone, so their padding
 * matters until they are split.
 */
#include "app/older_tag/tag_blocks.h"

#include "app/core/logger_types.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "app/loggers/block_codecs.h"
#include "app/loggers/legacy_tag.h"
#include "codecs/single_pattern.h"
#include "platform/failure.h"
#include "platform/failure_numbers.h"
#include "platform/numbers.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace zento {
namespace {

namespace short_block {
// The manifest has the 67 bytes from 5 to 71. Each alarm has four bytes: two for the set-point,
// one for the delay and one that the encoder leaves at zero. The flags are the last byte of the
// 81.
enum Offset { sample_minutes = 0, issued = 1, manifest = 5, high_alarm = 72, low_alarm = 76, flags = 80 };
constexpr int delay_in_alarm = 2;
constexpr std::uint8_t no_alarms = 128;
constexpr std::uint8_t alarms_set = 129;
constexpr double fixed_point_unit = 256;
} // namespace short_block

namespace long_block {
// The tag number takes bytes 22 to 25 and the log size the two after it. The manifest has the 450
// bytes from 30 to the end of the block.
enum Offset {
    sample_interval = 0,
    start_delay = 4,
    issued = 8,
    high_set_point = 12,
    low_set_point = 16,
    high_delay = 20,
    low_delay = 21,
    tag_number = 22,
    log_size = 26,
    led_period = 28,
    bleep_period = 29,
    manifest = 30,
};
constexpr int largest_log_size = 16384;
} // namespace long_block

namespace engineering {
// A text ends where the next field begins: the units have the 5 bytes from 8 to 12, the descriptor
// the 19 from 13 to 31.
enum Offset { zero = 0, span = 4, units = 8, descriptor = 13 };
}

namespace mk1_flags {
constexpr int offset = 10;
enum Bits { mode = 0x07, watchdog = 0x08, flag_4 = 0x10 };
} // namespace mk1_flags

int byte_at(const QByteArray& block, int offset)
{
    // The cast matters where char is signed: a stored 129 would otherwise read as -127 and not
    // equal alarms_set.
    return static_cast<std::uint8_t>(block.at(offset));
}

void put_byte(int value, int offset, QByteArray& block)
{
    // Only the low eight bits are kept, so a caller has to pass a value that fits a byte.
    block[offset] = static_cast<char>(value);
}

void put_lines(const QStringList& lines, std::span<const int> widths, int offset, QByteArray& block)
{
    // Every column is visited even when there are fewer lines than widths, because value() gives
    // an empty string past the end. Lines beyond the last width are left out.
    for (qsizetype line = 0; const int width : widths) {
        Put_Text_In_Block(lines.value(line++), width, offset, block);
        offset += width;
    }
}

QString without_trailing_blanks(QString text)
{
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

QStringList split_lines(const QString& text, std::span<const int> widths)
{
    QStringList lines;
    // The cut goes by position: with widths 3 and 4, "ab cde " gives "ab" and "cde". There is one
    // entry for each width, empty where the text has run out.
    for (int first = 0; const int width : widths) {
        lines << without_trailing_blanks(text.mid(first, width));
        first += width;
    }
    return lines;
}

void put_short_alarm(const TagAlarm& alarm, int offset, int range_text, QByteArray& block)
{
    using Limits = std::numeric_limits<std::int16_t>;
    // A set-point is a 16-bit count of 1/256, so 25.5 is stored as 6528 and the reach is from -128
    // to just under 128. Rounding comes before the range test, so 127.999, which rounds to 32768,
    // is refused too.
    const double fixed_point = round_half_even(alarm.set_point * short_block::fixed_point_unit);
    // The test is written as a negation so that a NaN, for which both comparisons are false, is
    // refused as well and does not reach the integer cast.
    if (!(fixed_point >= Limits::min() && fixed_point <= Limits::max()))
        throw Failure(overflow, "Issue Logger", resource_text(range_text));
    qToLittleEndian(static_cast<std::int16_t>(fixed_point), block.data() + offset);
    put_byte(alarm.delay, offset + short_block::delay_in_alarm, block);
}

TagAlarm short_alarm(const QByteArray& block, int offset)
{
    // With any other flag value the alarm bytes are ignored and the alarm counts as off.
    if (byte_at(block, short_block::flags) != short_block::alarms_set)
        return {};
    const double set_point = qFromLittleEndian<std::int16_t>(block.data() + offset) / short_block::fixed_point_unit;
    // Two decimals hide the 1/256 steps: 4.3 is stored as 1101, which reads back as 4.3008 and is
    // rounded to 4.3.
    return {static_cast<float>(round_half_even(set_point, 2)), byte_at(block, offset + short_block::delay_in_alarm)};
}

float long_set_point(const QByteArray& block, int offset)
{
    // Read as a plain pattern, so that an infinity or a NaN is recognised without a complaint.
    const float value = qFromLittleEndian<float>(block.data() + offset);
    return std::isfinite(value) ? value : 0;
}

void store_alarms(const TagAlarm& high, const TagAlarm& low, TAG_INFO& tag)
{
    tag.alarm_max_temperature = high.set_point;
    tag.alarm_max_time = high.delay;
    tag.alarm_min_temperature = low.set_point;
    tag.alarm_min_time = low.delay;
}

/// One end of the engineering scale. False for a pattern without the sign bit that is no finite number: an overflow.
bool decode_scale_end(int first, const QByteArray& block, float& end)
{
    if (const std::optional<float> value = Bytes_To_Single(first, block, ByteOrder::HighFirst)) {
        end = *value;
        return true;
    }
    // For instance, 0xFFFFFFFF has the sign bit and gives 100 without an overflow, while
    // 0x7FFFFFFF gives 0 and counts as one. The end is set in both cases.
    const bool negative = codecs::has_sign_bit(read_value<std::uint32_t>(block, first, ByteOrder::HighFirst));
    end = negative ? 100 : 0;
    return negative;
}

} // namespace

bool is_older_vt450(int type)
{
    return type == TYPE_VT450_MK1 || type == TYPE_VT450_MK2;
}

QByteArray encode_short_config(const TagConfiguration& configuration)
{
    using namespace short_block;
    QByteArray block(short_config_size, 0);
    // The division drops any part of a minute: 150 seconds are stored as 2.
    put_byte(configuration.sample_seconds / 60, sample_minutes, block);
    Put_Date_In_Block(configuration.issued, issued, block);
    put_lines(configuration.manifest, short_manifest_widths, manifest, block);

    // One flag covers both alarms, so if either is on both are written. The one that is off is
    // told by its delay of 0, but its set-point still has to fit the block.
    const bool has_alarms = configuration.high.delay != 0 || configuration.low.delay != 0;
    put_byte(has_alarms ? alarms_set : no_alarms, flags, block);
    if (has_alarms) {
        put_short_alarm(configuration.high, high_alarm, issue_text::high_out_of_range, block);
        put_short_alarm(configuration.low, low_alarm, issue_text::low_out_of_range, block);
    }
    return block;
}

void decode_short_config(const QByteArray& block, TAG_INFO& tag)
{
    using namespace short_block;
    // The rate is a fraction of a day: 15 minutes give 900 / 86400, about 0.0104. The 60.0 keeps
    // the division in floating point.
    tag.sample_rate = byte_at(block, sample_minutes) * 60.0 / seconds_per_day;
    tag.start_datetime = Bytes_To_Date(issued, block);
    tag.manifest_text = Bytes_To_Text(manifest, high_alarm - 1, block, false, true);
    store_alarms(short_alarm(block, high_alarm), short_alarm(block, low_alarm), tag);
    // The short block has no field for the log size or a start delay, so both are set to fixed
    // values.
    tag.log_memory_size = vt450_log_size;
    tag.delay_start_period = 0;
}

QByteArray encode_long_config(const TagConfiguration& configuration)
{
    using namespace long_block;
    // A set-point left over in an alarm that is switched off is written as 0.
    const auto armed = [](const TagAlarm& alarm) { return alarm.delay != 0 ? alarm.set_point : 0; };
    QStringList lines = configuration.manifest;
    for (QString& line : lines)
        line = line.trimmed();

    QByteArray block(long_config_size, 0);
    Put_Long_In_Block(configuration.sample_seconds, sample_interval, block);
    Put_Date_In_Block(configuration.delay_days, start_delay, block);
    Put_Date_In_Block(configuration.issued, issued, block);
    Put_Single_In_Block(armed(configuration.high), high_set_point, block, ByteOrder::LowFirst);
    Put_Single_In_Block(armed(configuration.low), low_set_point, block, ByteOrder::LowFirst);
    put_byte(configuration.high.delay, high_delay, block);
    put_byte(configuration.low.delay, low_delay, block);
    Put_Long_In_Block(configuration.tag_number, tag_number, block);
    qToLittleEndian(static_cast<std::uint16_t>(configuration.log_size), block.data() + log_size);
    put_byte(configuration.led_period, led_period, block);
    put_byte(configuration.bleep_period, bleep_period, block);
    put_lines(lines, long_manifest_widths, manifest, block);
    return block;
}

void decode_long_config(const QByteArray& block, TAG_INFO& tag)
{
    using namespace long_block;
    // The encoder writes this field as seconds. It is read as a date because sample_rate is in
    // days, as in decode_short_config.
    tag.sample_rate = Bytes_To_Date(sample_interval, block);
    tag.delay_start_period = Bytes_To_Long(start_delay, block);
    tag.start_datetime = Bytes_To_Date(issued, block);
    store_alarms({long_set_point(block, high_set_point), byte_at(block, high_delay)},
                 {long_set_point(block, low_set_point), byte_at(block, low_delay)}, tag);
    tag.customer_tag_number = Bytes_To_Long(tag_number, block);

    const int stored_size = qFromLittleEndian<std::int16_t>(block.data() + log_size);
    // A size with its top bit set reads as negative, 0xFFFF as -1 for example, and is replaced by
    // the largest size. For a VT451 V1 the stored value is not used at all.
    tag.log_memory_size = tag.logger_type == TYPE_VT451_V1 || stored_size < 0 ? largest_log_size : stored_size;

    // Leading blanks stay: the lines are found by their positions.
    const QString text = without_trailing_blanks(Bytes_To_Text(manifest, long_config_size - 1, block, false, true));
    // Blanks are cut before this test, so unwritten characters followed by blanks still count as
    // unwritten.
    tag.user_manifest_text = is_unwritten(text) ? QString() : text;
}

QByteArray number_block(std::int32_t number)
{
    QByteArray block(number_block_size, 0);
    Put_Long_In_Block(number, 0, block);
    return block;
}

QByteArray encode_owner_manifest(const QString& text)
{
    QByteArray block(owner_manifest_size, 0);
    Put_Text_In_Block(text, owner_manifest_size, 0, block);
    return block;
}

QString decode_owner_manifest(const QByteArray& block)
{
    const QString text = Bytes_To_Text(0, owner_manifest_size - 1, block, true, true);
    return is_unwritten(text) ? QString() : text;
}

QByteArray encode_engineering_block(const TAG_INFO& tag)
{
    using namespace engineering;
    QByteArray block(engineering_block_size, 0);
    // The scale is stored high byte first, unlike the set-points of the long block, and
    // decode_scale_end relies on that.
    Put_Single_In_Block(tag.eng_zero, zero, block, ByteOrder::HighFirst);
    Put_Single_In_Block(tag.eng_span, span, block, ByteOrder::HighFirst);
    // An empty text is stored as its default, so it reads back as "%" or "PV" and not as empty.
    Put_Text_In_Block(tag.eng_units.isEmpty() ? "%" : tag.eng_units, eng_units_length, units, block);
    Put_Text_In_Block(tag.eng_descriptor.isEmpty() ? "PV" : tag.eng_descriptor, eng_descriptor_length, descriptor,
                      block);
    return block;
}

int decode_engineering_block(const QByteArray& block, TAG_INFO& tag)
{
    using namespace engineering;
    // The results are added, not joined with a logical operator, so the second end is decoded even
    // when the first one overflows.
    const int overflows =
        int(!decode_scale_end(zero, block, tag.eng_zero)) + int(!decode_scale_end(span, block, tag.eng_span));
    tag.eng_units = Bytes_To_Text(units, descriptor - 1, block, true, true);
    tag.eng_descriptor = Bytes_To_Text(descriptor, engineering_block_size - 1, block, true, true);
    return overflows;
}

void Decode_Mk1_Factory_Data(const QByteArray& block, TAG_INFO& tag)
{
    // The whole byte is kept because tag_mode takes the mode from it later. A byte of 0x1A sets
    // both flags and gives mode 2.
    tag.tag_status = byte_at(block, mk1_flags::offset);
    tag.watchdog_flag = (tag.tag_status & mk1_flags::watchdog) != 0;
    tag.factory_flag_4 = (tag.tag_status & mk1_flags::flag_4) != 0;
}

int tag_mode(const TAG_INFO& tag)
{
    return tag.tag_status & mk1_flags::mode;
}

QStringList user_manifest_lines(const TAG_INFO& tag)
{
    // The two decoders fill different members of TAG_INFO, so logger_type has to be set and match
    // the block that was decoded.
    if (is_older_vt450(tag.logger_type))
        return split_lines(tag.manifest_text, short_manifest_widths);
    return split_lines(tag.user_manifest_text, long_manifest_widths);
}

bool is_unwritten(const QString& text)
{
    // all_of is true for an empty range, which is what makes an empty text count as unwritten.
    return std::ranges::all_of(text, [](QChar character) { return character.unicode() == 0xFF; });
}

} // namespace zento
