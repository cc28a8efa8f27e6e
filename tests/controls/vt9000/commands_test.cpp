/*
 * Sends the control's commands to a simulated logger and checks the status, the values read back
 * and the exact bytes that went out, which the logger keeps in its list of requests. A tamper hook
 * sees a request together with the reply already made for it and may alter that reply, which is
 * how refusals and short replies are staged.
 */
#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "tests/controls/vt9000/control_test.h"

namespace zento::test {
namespace {

using namespace vt9000;
using sim::Vt9000Frame;
using testing::ElementsAre;
using Vt9000Commands = Vt9000ControlTest;

TEST_F(Vt9000Commands, AMissionIsStartedAndStoppedWithItsPasscode)
{
    EXPECT_THAT(control.Command_STOP_LOGGING(serial, 1), FailsWith(VT9000_COMMAND_SEQUENCE_ERROR));
    ASSERT_THAT(control.Command_START_LOGGING(serial, add_seconds(epoch_2000, 60), 1), Succeeds());
    // The passcode goes first, then the start in seconds since 2000, both as 32 bits with the low
    // byte first: 1, then 60 as 3C.
    EXPECT_EQ(last_request(), hex("01 00 00 00 3C 00 00 00"));

    clock.advance(10min);
    THIS_LOG state;
    ASSERT_THAT(control.Command_READ_THIS_LOG_INFO(serial, state), Succeeds());
    EXPECT_EQ(state.System_State, sLOGGING);
    // Both ends count: ten minutes at one reading a minute make 11 readings, the first at second
    // 60 and the last at 660.
    EXPECT_EQ(state.Readings, 11);
    EXPECT_EQ(seconds_between(epoch_2000, state.ISSUED_TIME), 60);
    EXPECT_EQ(seconds_between(epoch_2000, state.LASTREADINGTIMEDATE), 660);

    EXPECT_THAT(control.Command_STOP_LOGGING(serial, 2), FailsWith(VT9000_INCORRECT_PASSWORD));
    // The wrong passcode must leave the mission running, or this stop would meet the sequence
    // error above.
    EXPECT_THAT(control.Command_STOP_LOGGING(serial, 1), Succeeds());
    EXPECT_THAT(control.command_CHANGE_MODE(serial, sNAP), Succeeds());
}

TEST_F(Vt9000Commands, ARefusalIsNeverTakenForSuccess)
{
    GRAPH_PROFILES_INFO profiles;
    LOG_PARAMETERS_MK2 parameters;
    // Each pair holds the code the logger answers with and the status the control must report. The
    // two do not run in step (1 gives 21, 2 gives 20), so no constant offset would do.
    for (const auto& [refusal, result] : {std::pair{1, 21}, {2, 20}, {3, 23}, {4, 24}, {7, 18}}) {
        logger.tamper = [code = refusal](auto&, Vt9000Frame& reply) { reply = {cERROR, QByteArray(1, char(code))}; };
        EXPECT_THAT(control.command_SET_BATTERY_DATE(serial, epoch_2000), FailsWith(result));
        EXPECT_THAT(control.Command_MASTER_RESET(serial), FailsWith(result));
        EXPECT_THAT(control.GetNumberOfProfilesandScales(serial, profiles), FailsWith(result))
            << "a read that is refused";
        EXPECT_THAT(control.Command_READ_LOG_PARAMETERS(serial, parameters), FailsWith(result));
        EXPECT_THAT(control.command_SET_BAUD_RATE(serial, BAUD_9600), FailsWith(result));
    }
    EXPECT_EQ(last_request(), QByteArray("HI\0", 3));
    EXPECT_EQ(parameters.sample_rate, 600);

    logger.tamper = [](auto&, Vt9000Frame& reply) { reply.data.chop(1); };
    EXPECT_THAT(control.GetNumberOfProfilesandScales(serial, profiles), FailsWith(VT9000_UNEXPECTED_REPLY));
    EXPECT_THAT(control.Command_READ_LOG_PARAMETERS(serial, parameters), FailsWith(VT9000_UNEXPECTED_REPLY));
}

TEST_F(Vt9000Commands, TextsArePaddedOnTheWire)
{
    QString text = "stale";
    ASSERT_THAT(control.Command_READ_OWNER_MANIFEST_TEXT(serial, text), Succeeds());
    EXPECT_EQ(text, "");
    text = "  5 °C  ";
    ASSERT_THAT(control.Command_SET_OWNER_MANIFEST_TEXT(serial, text), Succeeds());
    // The text is trimmed, sent with the degree sign as the single byte B0, and filled with spaces
    // to 256. The literal is split because \xB0C would be read as one escape.
    EXPECT_EQ(last_request(), QByteArray("5 \xB0"
                                         "C")
                                  .leftJustified(256));
    ASSERT_THAT(control.Command_READ_OWNER_MANIFEST_TEXT(serial, text), Succeeds());
    EXPECT_EQ(text, "5 °C");

    QString password = "ab";
    EXPECT_THAT(control.command_SET_LCD_FITTED(serial, true, password), FailsWith(VT9000_INCORRECT_PASSWORD));
    EXPECT_EQ(last_request(), "  ab\1");
    password = "xx9000";
    EXPECT_THAT(control.command_NEW(serial, password), Succeeds());
}

TEST_F(Vt9000Commands, TheChannelSetupIsReadAndWrittenBackUnchanged)
{
    // Channels 2, 3, 6 and 9 turn up below as INT_RH, EXT_TEMP, UNIV_2 and FREQ.
    logger.recorder.configure(
        {.channels = {{.number = 2, .name = "Room RH", .alarm = true, .alarm_low = 20, .alarm_high = 80},
                      {.number = 3, .name = "Probe", .alarm_high = 850},
                      {.number = 6, .type = 3, .alarm_high = 21, .scaled = true, .engineering_low = -1, .units = "bar"},
                      {.number = 9, .name = "Fan", .scaled = true, .engineering_high = 7, .units = "rpm"}}});
    const QByteArray block = logger.recorder.setup;

    CHANNEL_SETUP setup;
    ASSERT_THAT(control.Command_READ_CHANNEL_SETUP(serial, setup), Succeeds());
    EXPECT_TRUE(setup.INT_RH_ENABLED && setup.INT_RH_ALARM_ENABLED && setup.UNIV_2_SCALING_ENABLED);
    EXPECT_FALSE(setup.INT_TEMP_ENABLED || setup.EXT_TEMP_ALARM_ENABLED);
    EXPECT_EQ(setup.INT_RH_STRING, "ROOM RH     ");
    // A limit travels as a 16-bit count, so 20 comes back only nearly; 850, an end of its range,
    // comes back exactly.
    EXPECT_NEAR(setup.INT_RH_ALARM_LO, 20, 0.001);
    EXPECT_EQ(setup.EXT_TEMP_ALARM_HI, 850);
    EXPECT_EQ(setup.UNIV_2_ALARM_HI, 21);
    EXPECT_EQ(setup.UNIV_2_ENG_LO, -1);
    EXPECT_EQ(setup.FREQ_ENG_HI, 7);
    EXPECT_EQ(setup.UNIV_2_SCALED_UNITS + setup.FREQ_SCALED_UNITS, "barrpm");

    GRAPH_PROFILES_INFO profiles;
    ASSERT_THAT(control.GetNumberOfProfilesandScales(serial, profiles), Succeeds());
    EXPECT_EQ(profiles.nScales_Required, 4);

    logger.requests.clear();
    ASSERT_THAT(control.Command_SET_CHANNEL_SETUP(serial, setup), Succeeds());
    // The setup block goes last, after requests 24 and 25, which is why last_request() can be
    // compared with it.
    EXPECT_THAT(logger.request_codes(), ElementsAre(24, 25, 11));
    EXPECT_EQ(last_request(), block);
}

TEST_F(Vt9000Commands, TheLayoutsFollowTheFirmwareRevision)
{
    struct Case {
        int revision;
        int set_parameters;
        int shunt;
        bool narrow_rtd;
    };
    // The revisions stand on either side of each change: the shunt between 5 and 7, the parameter
    // command between 17 and 18, the narrow RTD between 18 and 22.
    for (const Case& c : {Case{5, 13, 415, false}, Case{7, 13, 412, false}, Case{17, 13, 412, false},
                          Case{18, 53, 412, false}, Case{22, 53, 412, true}, Case{24, 53, 412, true}}) {
        SCOPED_TRACE(c.revision);
        sim::Vt9000Logger other("QM2", c.revision);
        other.recorder.inputs = [](int channel, double) { return channel + 0.125; };

        LOG_PARAMETERS_MK2 parameters{
            .sample_rate = -5, .LOG_SIZE_IN_READINGS = 600, .LOCATION_STRING = "abc", .WHEN_FULL_STOP_READING = true};
        ASSERT_THAT(control.Command_SET_LOG_PARAMETERS("QM2", parameters), Succeeds());
        EXPECT_EQ(other.requests.back().code, c.set_parameters);
        // A rate of -5 goes out as 1 and a size of 600 as 599, 57 02 in hex. ABC packs at six bits
        // a letter, each its ASCII code less 32: 100001 100010 100011 gives 86 28 C0.
        EXPECT_EQ(other.requests.back().data.left(27),
                  hex("01000000 00000000 01 01 57020000 00 00 00 8628C0000000000000 00"));
        ASSERT_THAT(control.Command_READ_LOG_PARAMETERS("QM2", parameters), Succeeds());
        EXPECT_EQ(parameters.LOCATION_STRING, "ABC");
        // Before revision 18 the setting is lost without an error, so it reads back as false.
        EXPECT_EQ(parameters.WHEN_FULL_STOP_READING, c.revision >= 18);

        UNIVERSAL_CALIBRATION calibration;
        ASSERT_THAT(control.Command_READ_UNIVERSAL_CAL("QM2", calibration), Succeeds());
        EXPECT_EQ(calibration.SHUNT[3], c.shunt);
        EXPECT_EQ(calibration.HasRTDnarrow, c.narrow_rtd);
        EXPECT_EQ(date_of(calibration.DATE_OF_CAL), date_of(clock.now() - 90));

        SYS_TIME_INFORMATION timing;
        EXPECT_THAT(control.Command_READ_SYS_TIME_INFO("QM2", timing), Succeeds());
        std::vector<double> live(9);
        for (int channel = 1; channel <= 9; ++channel)
            ASSERT_THAT(control.Command_Read_Channel_using_Index("QM2", channel, live[channel - 1]), Succeeds());
        // 0.125 is exact in binary, so plain equality works: channels 2 and 4 keep two decimals,
        // and channel 9 is a whole number.
        EXPECT_THAT(live, ElementsAre(1.125, 2.12, 3.125, 4.12, 5.125, 6.125, 7.125, 8.125, 9));
    }
}

TEST_F(Vt9000Commands, AChannelBeyondTheNineIsRefusedInTheUsersWordsWithoutAsking)
{
    for (const int channel : {0, 10}) {
        double value = 1;
        const DeviceStatus status = control.Command_Read_Channel_using_Index(serial, channel, value);
        EXPECT_THAT(status, FailsWith(FT_OTHER_ERROR));
        EXPECT_EQ(status.error_text, "index out of range");
        EXPECT_EQ(status.reason, QString("there is no channel %1").arg(channel));
        EXPECT_EQ(value, 0);
    }
    EXPECT_TRUE(logger.requests.empty());
}

TEST_F(Vt9000Commands, TheReadingCountIsCappedOnlyWhenTheLogIsKnownToFillOnce)
{
    logger.run_mission({.log_size = 999}, 1000);
    bool parameters_fail = false;
    logger.tamper = [&](const Vt9000Frame& request, Vt9000Frame& reply) {
        if (request.code == cTHIS_LOG_INFO)
            reply.data.replace(4, 4, u32_le(1200));
        if (request.code == cREAD_LOG_PARAMETERS_MK2 && parameters_fail)
            reply.data.chop(1);
    };

    THIS_LOG state;
    ASSERT_THAT(control.Command_READ_THIS_LOG_INFO(serial, state), Succeeds());
    // A size of 999 leaves room for 1000 readings, so the claimed 1200 is cut to 1000.
    EXPECT_EQ(state.Readings, 1000);
    parameters_fail = true;
    // The cap needs the log parameters, so failing to read them fails the whole command instead of
    // passing 1200 on.
    EXPECT_THAT(control.Command_READ_THIS_LOG_INFO(serial, state), FailsWith(VT9000_UNEXPECTED_REPLY));
}

TEST_F(Vt9000Commands, CalibrationsAreWrittenInTheirLayouts)
{
    USER_CALIBRATION user;
    ASSERT_THAT(control.Command_READ_USER_CAL(serial, user), Succeeds());
    user.GAIN[0] = 1.2f;
    user.Offset[8] = -5;
    ASSERT_THAT(control.Command_SET_USER_CAL(serial, user), Succeeds());
    // These are 18 words, low byte first: 1.2 is beyond the gain's range and becomes FFFF, -5
    // becomes 0, and the 0080 between them is the middle count 32768 of the untouched values.
    EXPECT_EQ(last_request(), hex("FFFF") + hex("0080").repeated(16) + hex("0000"));

    UNIVERSAL_CALIBRATION factory;
    ASSERT_THAT(control.Command_READ_UNIVERSAL_CAL(serial, factory), Succeeds());
    EXPECT_THAT(control.Command_SET_UNIVERSAL_CAL(serial, factory), FailsWith(FT_OTHER_ERROR))
        << "without the checksum's addend";

    // The addend is looked up afresh: the command that failed above succeeds once this file
    // exists.
    write_file(config_folder() + "/keys.ini", "[VT9000]\nCAL_CHECKSUM_ADDEND=3\n");
    factory.DATE_OF_CAL = epoch_2000;
    ASSERT_THAT(control.Command_SET_UNIVERSAL_CAL(serial, factory), Succeeds());
    // The checksum adds the bytes of the 56 leading words, 128 for each word, and then the addend:
    // 56 * 128 + 3 = 7171. The shunts and the last eight words stay out of it, and the date is
    // zero here.
    EXPECT_EQ(last_request(), hex("0080").repeated(56) + u32_le(0) + u16_le(56 * 0x80 + 3) + u16_le(412).repeated(4) +
                                  hex("0080").repeated(8));
    factory.SHUNT[1] = -1;
    EXPECT_THAT(control.Command_SET_UNIVERSAL_CAL(serial, factory), FailsWith(FT_OTHER_ERROR));
}

} // namespace
} // namespace zento::test
