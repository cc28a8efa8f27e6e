/*
 * Checks the value and text conversions against worked results: model names, temperature and
 * humidity, single-precision hex, byte order and six-bit packing. Input without a usable result is
 * expected to give std::nullopt, an empty text or zero bytes, depending on the conversion. Some
 * conversions take their text by reference and rewrite it, so the tests look at the argument
 * afterwards as well as at the result.
 */
#include "app/core/channel_values.h"
#include "app/core/conversions.h"
#include "app/core/logger_types.h"
#include "app/core/packed_values.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/sandbox.h"

#include <QLocale>

namespace zento::test {
namespace {

using Conversions = SandboxTest;
using namespace inputs;

TEST_F(Conversions, ModelNames)
{
    EXPECT_EQ(Get_Model_Name(4, true), "VT451T-HS");
    EXPECT_EQ(Get_Model_Name(21, true), "VT451T");
    EXPECT_EQ(Get_Model_Name(TYPE_UNKNOWN), "");
    EXPECT_EQ(Get_Model_Name(TYPE_CODES_END), "");
    EXPECT_EQ(Get_Branded_Model_Name(Get_Model_Name(19)), "WNT-2");
    EXPECT_EQ(Get_Branded_Model_Name("vt411-tr"), "vt411-tr");
}

TEST_F(Conversions, TemperatureAndHumidity)
{
    EXPECT_EQ(Convert_C_To_F(-40), -40);
    EXPECT_EQ(Convert_F_To_C(212), 100);
    // Half of the 16-bit span lands halfway between the limits: -40 + 165 / 2 = 42.5. In the other
    // direction 200 lies above 125 and is held at the top code, 65535.
    EXPECT_EQ(Scale_16Bit_Code(32768, -40, 125), 42.5F);
    EXPECT_EQ(Scale_To_16Bit_Code(200, -40, 125), 65535);
    EXPECT_EQ(Calculate_Dew_Point(25, 50), 13.85F);
    EXPECT_EQ(Calculate_Dew_Point(-60, 0), -100);
    EXPECT_EQ(Calculate_Absolute_Humidity(20, 50), 8.68F);
    EXPECT_EQ(Calculate_Absolute_Humidity(-40, 80), 0);
    EXPECT_EQ(Apply_Adaptive_Filter(1, 1, 20.05F, 20), 20.05F);
    EXPECT_EQ(Apply_Adaptive_Filter(1, 1, 19, 20), 19.5F);

    // What would divide by zero gives nothing, for the caller to tell.
    EXPECT_EQ(Scale_To_16Bit_Code(5, 10, 10), std::nullopt);
    EXPECT_EQ(Calculate_Dew_Point(std::numeric_limits<float>::quiet_NaN(), 50), std::nullopt);
    EXPECT_EQ(Apply_Adaptive_Filter(1, 0, 19, 20), std::nullopt);
}

TEST_F(Conversions, ChannelValuesDependOnTheInput)
{
    EXPECT_FALSE(Is_Temperature_Channel(CURRENT_4_20mA, LINEAR, false, degC));
    EXPECT_TRUE(Is_Temperature_Channel(CURRENT_4_20mA, LINEAR, false, degF));
    EXPECT_FALSE(Is_Temperature_Channel(RTD_NARROW, OHMS, true, degC));
    EXPECT_EQ(Round_Channel_Value(THERMOCOUPLE, 21.3456F, TC_K), 21.35F);
    EXPECT_EQ(Round_Channel_Value(THERMOCOUPLE, 21.3456F, TC_mV), 21.346F);
    // 0.125 is exact in binary, so this is a true tie, and it goes to the even digit: 0.12, not
    // 0.13.
    EXPECT_EQ(Round_Channel_Value(HUMIDITY, 0.125F, LINEAR), 0.12F);
}

TEST_F(Conversions, SinglesInHex)
{
    // -10 is -1.25 * 2^3, so the sign bit is 1, the exponent 127 + 3 = 130 and the fraction 0.25,
    // which makes C1200000.
    const std::pair<float, const char*> cases[] = {
        {1, "3F800000"}, {-10, "C1200000"}, {121.11F, "42F23852"}, {0, "00000000"}};
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(Convert_Single_To_Hex(value), hex);
        EXPECT_EQ(Convert_Hex_To_Single(hex), value);
    }
    // With all exponent bits set a single is an infinity or a NaN, and neither counts as a number
    // here.
    for (const char* not_a_number : {"FFFFFFFF", "7F800000", "FF800000", "7FC00000"})
        EXPECT_EQ(Convert_Hex_To_Single(not_a_number), std::nullopt) << not_a_number;
    EXPECT_EQ(Convert_Single_To_Hex(INFINITY), std::nullopt);
    EXPECT_EQ(single_hex_overflow().source(), "IEEE754 Error  DtoF");
}

TEST_F(Conversions, CharactersAsHexAndNumbers)
{
    EXPECT_EQ(Text_To_Hex("A1°"), "4131B0");
    QString hex = "414243";
    // The text is first padded to eight digits, 00414243, and its bytes are then given lowest
    // first: 43 42 41 00.
    EXPECT_EQ(Hex_Text_To_Chars(hex), QByteArray("CBA\0", 4));
    EXPECT_EQ(hex, "00414243");
    QString wrong = "12xy";
    EXPECT_EQ(Hex_Text_To_Chars(wrong), QByteArray(4, '\0'));

    // The first character is the lowest byte and a fifth is ignored. A fourth of 0xE9 would reach
    // the sign bit and is left out.
    const std::pair<const char*, std::int32_t> numbers[] = {
        {"", 0}, {"A", 0x41}, {"AB", 0x4241}, {"ABCDE", 0x44434241}, {"ABC\xe9", 0x434241}};
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(Text_To_Long(QString::fromLatin1(text)), number) << text;

    EXPECT_EQ(Square_Root_Single(2.25F), 1.5F);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QString point_text = "12.5";
    EXPECT_EQ(Convert_Point_Text_To_Number(point_text), 12.5);
    EXPECT_EQ(point_text, "12,5");
    QString word = "twelve";
    EXPECT_EQ(Convert_Point_Text_To_Number(word), std::nullopt);
}

TEST_F(Conversions, SixBitTexts)
{
    // Letters are raised to capitals and coded as character minus 0x20: 21, 22, 23 and a filling
    // 00 in hex, four times six bits, make the three bytes 86 28 C0.
    EXPECT_EQ(Bytes_To_Hex_Text(Pack_Sixbit_Text("abc", true)), "8628C0");
    EXPECT_EQ(Pack_Sixbit_Text(Pack_Sixbit_Text("Lot 7_", true), false), "LOT 7_  ");
    EXPECT_EQ(Pack_Sixbit_Text("1234", false).size(), 8);
}

} // namespace
} // namespace zento::test
