/*
 * Checks the byte layout of the blocks that older tags store, by encoding known values and
 * comparing the bytes, then decoding blocks into a TAG_INFO. Unwritten memory, alarms that are off
 * and values out of range are covered too.
 */
#include "app/older_tag/tag_blocks.h"

#include "app/core/logger_types.h"
#include "app/loggers/legacy_tag.h"
#include "platform/failure.h"
#include "tests/support/sandbox.h"

namespace zento::test {
namespace {

using TagBlocks = SandboxTest;

/// 3,990,852,000 seconds, which is beyond a signed count.
constexpr DayNumber issue_time = 46190 + 10.0 / 24;
// The same count as 0xEDDF91A0, low byte first.
constexpr char issue_time_hex[] = "a091dfed";

QByteArray padded(const char* text, int width)
{
    return QByteArray(text).leftJustified(width);
}

TAG_INFO tag_of(int type)
{
    TAG_INFO tag;
    tag.logger_type = type;
    return tag;
}

TEST_F(TagBlocks, ShortBlockIsByteExactAndReadsBack)
{
    // 900 seconds are stored as 0x0F = 15 minutes. A temperature is a fraction in 256ths followed
    // by signed whole degrees: 80 19 is 0.5 + 25, and 80 fa is 0.5 - 6 = -5.5.
    const QByteArray block = encode_short_config({900, issue_time, {25.5F, 3}, {-5.5F, 7}, {" Fish", "Oslo"}});
    EXPECT_EQ(block, "\x0F" + QByteArray::fromHex(issue_time_hex) + padded(" Fish", 35) + padded("Oslo", 32) +
                         QByteArray::fromHex("80190300 80fa0700 81"));

    TAG_INFO tag = tag_of(TYPE_VT450_MK2);
    decode_short_config(block, tag);
    EXPECT_DOUBLE_EQ(tag.sample_rate * 86400, 900);
    EXPECT_DOUBLE_EQ(tag.start_datetime, issue_time);
    EXPECT_EQ(std::tuple(tag.alarm_max_temperature, tag.alarm_max_time, tag.alarm_min_temperature, tag.alarm_min_time),
              std::tuple(25.5F, 3, -5.5F, 7));
    EXPECT_EQ(user_manifest_lines(tag), QStringList({" Fish", "Oslo"}));
    EXPECT_EQ(tag.log_memory_size, 1948);
}

TEST_F(TagBlocks, ShortBlockHoldsNoAlarmsOrRefusesOneThatDoesNotFit)
{
    // An alarm with a time of 0 is off, so its temperature is dropped as well.
    EXPECT_EQ(encode_short_config({60, issue_time, {25, 0}, {5, 0}, {}}).right(9).toHex(), "000000000000000080");
    // Whole degrees go into one signed byte, which ends at 127.
    EXPECT_THROW(encode_short_config({60, issue_time, {128, 1}, {}, {}}), Failure);

    TAG_INFO tag = tag_of(TYPE_VT450_MK1);
    decode_short_config(QByteArray(81, '\x7F'), tag);
    EXPECT_EQ(tag.alarm_max_time, 0);
    EXPECT_EQ(tag.alarm_max_temperature, 0);
}

TEST_F(TagBlocks, LongBlockIsByteExactAndAnEmptyFirstLineShiftsNothing)
{
    // The delay of 1/24 day becomes 0x0E10 = 3600 seconds, and the low alarm's 2 degrees are
    // dropped because its time is 0. The texts start at byte 30 and bring the block to 480 bytes.
    const QByteArray block = encode_long_config(
        {30, issue_time, {8, 2}, {2, 0}, {"", " two ", "three", "private"}, 1.0 / 24, 123456789, 5000, 150, 125});
    EXPECT_EQ(block, QByteArray::fromHex(QByteArray("1e000000 100e0000") + issue_time_hex +
                                         "00000041 00000000 0200 15cd5b07 8813 96 7d") +
                         padded("", 64) + padded("two", 64) + padded("three", 64) + padded("private", 258));

    TAG_INFO tag = tag_of(TYPE_VT411);
    decode_long_config(block, tag);
    EXPECT_EQ(user_manifest_lines(tag), QStringList({"", "two", "three", "private"}));
    EXPECT_EQ(
        std::tuple(tag.delay_start_period, tag.customer_tag_number, tag.log_memory_size, tag.alarm_max_temperature),
        std::tuple(3600, 123456789, 5000, 8.0F));

    // For this type the 5000 in the same bytes is passed over in favour of a fixed size.
    tag.logger_type = TYPE_VT451_V1;
    decode_long_config(block, tag);
    EXPECT_EQ(tag.log_memory_size, 16384);
}

TEST_F(TagBlocks, UnwrittenMemoryReadsAsNothing)
{
    TAG_INFO tag = tag_of(TYPE_VT451_V2);
    decode_long_config(QByteArray(480, '\xFF'), tag);
    EXPECT_EQ(tag.user_manifest_text, "");
    // Four 0xFF bytes make a float that is not a number, which must not get through as an alarm.
    EXPECT_EQ(tag.alarm_max_temperature, 0);
    EXPECT_EQ(tag.log_memory_size, 16384);
    EXPECT_EQ(decode_owner_manifest(QByteArray(64, '\xFF')), "");
}

TEST_F(TagBlocks, EngineeringBlockHasItsHighBytesFirstAndDefaultTexts)
{
    TAG_INFO tag;
    tag.eng_zero = -25;
    tag.eng_span = 6.25;
    EXPECT_EQ(encode_engineering_block(tag),
              QByteArray::fromHex("c1c80000 40c80000") + padded("%", 5) + padded("PV", 18) + '\0');
}

} // namespace
} // namespace zento::test
