/*
 * Checks the conversions beneath the VT9000 commands against literal bytes and numbers, with no
 * logger involved. Payloads go through Build_Frame and take_frame, measured values through 16-bit
 * counts, and times, singles and text through their hex or packed forms. Some helpers change their
 * argument in place, so the variable is looked at afterwards. Depending on the function, bad input
 * ends in a status, a zero, the nearest end value or a Failure.
 */
#include "controls/vt9000/battery_life.h"
#include "controls/vt9000/calibration_codecs.h"
#include "controls/vt9000/field_codecs.h"
#include "controls/vt9000/frame.h"
#include "controls/vt9000/scaled_value.h"
#include "platform/failure.h"
#include "tests/controls/vt9000/control_test.h"

namespace zento::test {
namespace {

using namespace vt9000;

TEST(Vt9000Frames, AreBuiltForOneTo256Bytes)
{
    QByteArray frame(1, '\0');
    // The payload is replaced by its frame: 55, the command code, the length less one, the data,
    // two CRC bytes and AA. Storing the length less one is what lets a single byte cover 1 to 256.
    ASSERT_EQ(Build_Frame(cREAD_CHANNEL_SETUP, frame), FT_OK);
    EXPECT_EQ(frame, hex("55 0A 00 00 51 C2 AA"));

    for (const auto& [size, result] : {std::pair{0, FT_OTHER_ERROR}, {256, FT_OK}, {257, FT_OTHER_ERROR}}) {
        QByteArray payload(size, 'x');
        EXPECT_EQ(Build_Frame(cACK, payload), result) << size;
    }
}

TEST(Vt9000Frames, AreFoundAfterNoiseAndMayHoldTheFramingBytes)
{
    QByteArray frame = hex("AA 55 AA");
    Build_Frame(cDATA, frame);

    QByteArray received = hex("00 AA") + frame.chopped(1);
    EXPECT_EQ(take_frame(received).status.code, FT_TIMEOUT);
    QByteArray wrong_end = received + 'x';
    EXPECT_EQ(take_frame(wrong_end).status.code, FT_TIMEOUT);
    received += frame.back();
    EXPECT_EQ(take_frame(received).data, hex("AA 55 AA"));

    // Index 4 is the middle payload byte, after 55, the code, the length and the first AA, so the
    // framing stays whole and the CRC alone gives the change away.
    frame[4] = 0;
    EXPECT_EQ(take_frame(frame).status.code, FT_RECEIVED_BAD_CRC);
}

TEST(Vt9000Scaling, MapsCountsOntoEachRange)
{
    EXPECT_EQ(ScaledIntegerToSingle(0, VOLTAGE_0_10V, LINEAR), -0.01f);
    EXPECT_EQ(ScaledIntegerToSingle(65535, VOLTAGE_0_10V, LINEAR), 11.0f);
    // The count is taken as 16 unsigned bits, so -32768 means 32768: 32768 / 65535 * 1050 - 200 =
    // 325.008, rounded to 325.01.
    EXPECT_EQ(ScaledIntegerToSingle(-32768, RTD, LINEAR), 325.01f);
    EXPECT_EQ(ScaledIntegerToSingle(65535, THERMOCOUPLE, TC_mV), 55.0f);
    EXPECT_EQ(ScaledIntegerToSingle(65535, THERMOCOUPLE, TC_K), 2000.0f);
    EXPECT_EQ(ScaledIntegerToSingle(1234, FREQUENCY, LINEAR), 0.0f);
    EXPECT_EQ(SingleToScaledInteger(25, RTD, LINEAR), 14043);
    // Nothing is clamped here: -250 lies 50 below the start of the range, and -50 / 1050 * 65535
    // rounds to -3121.
    EXPECT_EQ(SingleToScaledInteger(-250, RTD, LINEAR), -3121);
    EXPECT_EQ(SingleToScaledInteger(7.3f, FREQUENCY, LINEAR), 7);
    EXPECT_EQ(SingleToScaledInteger(NAN, RTD, LINEAR), 0);
}

TEST(Vt9000Scaling, EveryCountSurvivesTheTripThroughItsValue)
{
    for (const All_Input_Types type : {VOLTAGE_0_10V, VOLTAGE_0_1V, VOLTAGE_0_100mV, CURRENT_4_20mA, RTD, THERMOCOUPLE,
                                       HUMIDITY, RTD_NARROW, ABSOLUTE_HUMIDITY}) {
        // One RTD count is worth about 0.016, so rounding the value to 0.01 moves it by less than
        // half a count.
        for (int count = 0; count <= full_scale_count; ++count)
            ASSERT_EQ(SingleToScaledInteger(ScaledIntegerToSingle(count, type, LINEAR), type, LINEAR), count) << type;
    }
}

TEST(Vt9000Scaling, ALevelOutOfRangeIsSentAsTheNearestEnd)
{
    QByteArray bytes(5, 'x');
    TransferSingle2ByteArrayViaScaledInt(0, 900, Thermistor, bytes, LINEAR);
    TransferSingle2ByteArrayViaScaledInt(2, -250, Thermistor, bytes, LINEAR);
    // At offset 4 only one of the two bytes fits; it is written and the array keeps its length.
    TransferSingle2ByteArrayViaScaledInt(4, 0, Thermistor, bytes, LINEAR);
    EXPECT_EQ(bytes, hex("FF FF 00 00 C3"));
}

TEST(Vt9000Codecs, Calibration)
{
    // 65535 has no whole half, so 1 is stored as 32768 and comes back a trace above 1.
    EXPECT_EQ(Encode_User_Gain(1), 32768);
    EXPECT_EQ(Decode_User_Gain(32768), 1.0000008f);
    EXPECT_EQ(Encode_User_Gain(0.9f), 0);
    EXPECT_EQ(Encode_User_Offset(6), 65535);
    EXPECT_EQ(Decode_User_Offset(Encode_User_Offset(0)), 0.00008f);
    EXPECT_EQ(Decode_Universal_Offset(Encode_Universal_Offset(0)), 0.00002f);
    EXPECT_FLOAT_EQ(Decode_Universal_Gain(32768, RTD, "RM-8817-24"), 1.0000017f);
    EXPECT_NEAR(Decode_Universal_Gain(32768, RTD, "RM-8817-23"), 0.0056, 1e-6);
    EXPECT_NEAR(Decode_Universal_Gain(32768, RTD, "XX-8817-24"), 0.0056, 1e-6);
    EXPECT_EQ(Decode_Universal_Gain(5, Slidewire, {}), 1.0f);
}

TEST(Vt9000Codecs, TimesSinglesAndPackedText)
{
    EXPECT_EQ(Get_DateTime_As_Seconds_Since_2000_in_Hex(add_seconds(epoch_2000, -1)), "FFFFFFFF");
    QString stamp = "3C";
    EXPECT_EQ(Get_DateTime_from_Hex_Long(stamp), add_seconds(epoch_2000, 60));
    EXPECT_EQ(stamp, "0000003C");

    EXPECT_EQ(Single_To_Bytes(-2.5), hex("00 00 20 C0"));
    EXPECT_EQ(Bytes_To_Single(0, hex("FF FF FF FF")), 0);
    // Negative zero loses its sign in the hex; the way back still passes because -0.0 equals 0.0.
    for (const auto& [value, digits] : {std::pair(-2.5F, "C0200000"), {1.0F, "3F800000"}, {-0.0F, "00000000"}}) {
        EXPECT_EQ(Single_To_Hex(value), digits);
        EXPECT_EQ(Hex_To_Single(digits), value);
    }
    EXPECT_EQ(Hex_To_Single(" 3f8 "), Hex_To_Single("00000"
                                                    "3F8"));
    // In turn: infinity, NaN, a digit that is not hex, and more than eight digits.
    for (const char* not_a_number : {"7F800000", "FFC00000", "12G4", "123456789"})
        EXPECT_EQ(Hex_To_Single(not_a_number), 0) << not_a_number;
    // The pair zz becomes 00 and the odd last digit is dropped.
    EXPECT_EQ(Hex_To_Bytes("3F8000zz7"), hex("3F 80 00 00"));

    QString name = "5°c zone";
    EXPECT_EQ(Unpack_Ascii(Pack_Ascii(name)), "5?C ZONE");
}

TEST(Vt9000Battery, FollowsTheChannelsAndTheRate)
{
    const auto all_inputs = [](CHANNEL_SETUP setup, All_Input_Types type) {
        setup.UNIV_1_ENABLED = setup.UNIV_2_ENABLED = setup.UNIV_3_ENABLED = setup.UNIV_4_ENABLED = true;
        setup.UNIV_1_IP_TYPE = setup.UNIV_2_IP_TYPE = setup.UNIV_3_IP_TYPE = setup.UNIV_4_IP_TYPE = type;
        return setup;
    };
    const CHANNEL_SETUP humidity{.INT_RH_ENABLED = true};
    const CHANNEL_SETUP mixed{.UNIV_1_ENABLED = true, .UNIV_2_ENABLED = true, .UNIV_2_IP_TYPE = CURRENT_4_20mA};

    // With the first argument true, zeros for the last two are accepted; with false, a last
    // argument of zero throws.
    EXPECT_EQ(Calculate_Battery_Life_in_days(true, {}, 0, 0), 2288);
    EXPECT_EQ(Calculate_Battery_Life_in_days(false, {}, 60, 1), 2255);
    EXPECT_EQ(Calculate_Battery_Life_in_days(false, mixed, 60, 1), 2255);
    // Humidity costs 90 days at this rate, 2255 less 2165, while the two universal inputs of mixed
    // cost none.
    EXPECT_EQ(Calculate_Battery_Life_in_days(false, humidity, 60, 1), 2165);
    EXPECT_EQ(Calculate_Battery_Life_in_days(false, all_inputs(humidity, VOLTAGE_0_10V), 10, 1), 617);
    EXPECT_EQ(Calculate_Battery_Life_in_days(false, all_inputs({}, RTD_NARROW), 1, 1), 33);
    EXPECT_THROW(Calculate_Battery_Life_in_days(false, {}, 60, 0), Failure);
}

} // namespace
} // namespace zento::test
