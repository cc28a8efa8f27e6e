/*
 * Pins the text forms of times, channel values and reader logs to literal strings and reads them
 * back, so a change to the stored format shows here. The tests call the encoders and decoders
 * directly, without a file or database. Malformed text and values that have no stored form must
 * raise Failure.
 */
#include "app/store/data_strings.h"
#include "platform/crc.h"
#include "platform/failure.h"
#include "platform/input_types.h"
#include "tests/support/printing.h"

#include <gmock/gmock.h>

namespace zento::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FloatEq;

// In days, so about 9 ms, far below the one second that the stored times resolve.
constexpr double a_moment = 1e-7;

TEST(DataStrings, LongTextsHaveTheCheckZeroAndPassWithEither)
{
    EXPECT_EQ(Calc_CRC16("123456789"), 19255);
    EXPECT_EQ(Calc_CRC16(QByteArray(1, '\0')), 16575);
    const QByteArray longest_checked(32767, '1');
    EXPECT_NE(Calc_CRC16(longest_checked), 0);
    EXPECT_FALSE(passes_check(longest_checked, 0));

    // One byte more and the computed check becomes 0. Both that 0 and the text's true CRC must
    // then pass, but not the true CRC with a bit flipped.
    const QByteArray long_text(32768, '1');
    EXPECT_EQ(Calc_CRC16(long_text), 0);
    EXPECT_TRUE(passes_check(long_text, 0));
    const std::int32_t real_crc = crc16(long_text);
    ASSERT_NE(real_crc, 0);
    EXPECT_TRUE(passes_check(long_text, real_crc));
    EXPECT_FALSE(passes_check(long_text, real_crc ^ 1));
}

TEST(DataStrings, TimesComeBackOnBothSidesOfTheSignedRange)
{
    // Noon on this day is 3653.5 days after the start of 2000, which makes 315662400 seconds, or
    // 12D0A040.
    EXPECT_EQ(Encode_XData_Hex(std::vector{day_number({2010, 1, 1}, {12, 0})}), "12D0A040");
    // The counts for 1999 and 2070 both have the top bit of 32 set. The third argument, a day
    // shortly before, lets the decoder tell a negative count from a large one.
    for (const int year : {1999, 2024, 2070}) {
        const DayNumber time = day_number({year, 6, 1}, {1, 2, 3});
        EXPECT_THAT(Decode_XData(Encode_XData_Hex(std::vector{time}), 1, time - 30),
                    ElementsAre(DoubleNear(time, a_moment)));
    }
    EXPECT_THROW(Encode_XData_Hex(std::vector{0.0}), Failure);
    EXPECT_THROW(Decode_XData("12D0A04G", 1, 0), Failure);
    EXPECT_THROW(Decode_XData("12D0A04012D0A040", 1, 0), Failure);
}

TEST(DataStrings, ValuesOutsideTheRangeAreLimitedAndCounted)
{
    const ChannelCoding mk3{inputs::VOLTAGE_0_100mV};
    // The numbers fit a range of -110 to 110 in 65535 steps: 20 gives 130 / 220 * 65535 = 38725.2,
    // stored as 38725 or 9745, which reads back as 19.999237. The other three lie outside and take
    // the nearest end.
    const EncodedValues encoded = Encode_YData_Hex(std::vector{20.0F, 121.1F, -111.0F, 1e30F}, mk3);
    EXPECT_EQ(encoded.text, "9745FFFF0000FFFF");
    EXPECT_EQ(encoded.limited, 3);
    EXPECT_THAT(Decode_YData("9745", 1, mk3), ElementsAre(FloatEq(19.999237F)));
    EXPECT_THAT(Decode_YData("0000FFFF", 2, {inputs::HUMIDITY}), ElementsAre(0.004F, 99.996F));
    EXPECT_THROW(Encode_YData_Hex(std::vector{std::nanf("")}, mk3), Failure);
}

TEST(DataStrings, CountsOfAnUnknownInputTypeAreStoredAsTheyCame)
{
    const ChannelCoding unknown{77, inputs::LINEAR,
                                EngineeringScale{.input_type = 77, .lin = inputs::LINEAR, .eng_lo = 0, .eng_hi = 5}};
    EXPECT_FALSE(is_known(unknown));
    const EncodedValues encoded = Encode_YData_Hex(std::vector{0.0F, 1234.0F, 65535.0F}, unknown);
    // 1234 is 04D2: the engineering scale of 0 to 5 plays no part in either direction.
    EXPECT_EQ(encoded.text, "000004D2FFFF");
    EXPECT_EQ(encoded.limited, 0);
    EXPECT_THAT(Decode_YData(encoded.text, 3, unknown), ElementsAre(0, 1234, 65535));
}

TEST(DataStrings, ReaderNamesAreRightAligned)
{
    const DayNumber read = day_number({2012, 3, 4}, {5, 6, 7});
    // The text is a two-digit count of entries, eight digits of time and 28 characters of name.
    // The outer spaces of the name are dropped before it is padded on the left, here with 20
    // spaces for 8 characters.
    const QByteArray text = Encode_Reader_Log_Hex(std::vector<ReaderLogClass>{{read, " READER 1 "}});
    EXPECT_EQ(text, "010D7D103F" + QByteArray("20").repeated(20) + "5245414445522031");
    EXPECT_EQ(Decode_Reader_Log(text).at(0).nName, QString("READER 1").rightJustified(28));
    EXPECT_TRUE(Decode_Reader_Log("00").empty());
    EXPECT_THROW(Decode_Reader_Log(text.chopped(1)), Failure);
    // Two hexadecimal digits count no further than 255 entries.
    EXPECT_THROW(Encode_Reader_Log_Hex(std::vector<ReaderLogClass>(256)), Failure);
}

} // namespace
} // namespace zento::test
