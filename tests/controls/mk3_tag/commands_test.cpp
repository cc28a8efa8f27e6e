/*
 * Sends the Mk3 control's commands to a simulated reader and tag, and checks both the bytes that
 * go out and the results that come back. Commands return a status and also leave it in TagError,
 * while values that cannot be encoded throw before anything is sent. Replies normally come from
 * the simulated tag; always_reply puts a fixed one in its place. Several tests read back what an
 * earlier command wrote, so their order of calls matters.
 */
#include "platform/files.h"
#include "platform/folders.h"
#include "tests/controls/mk3_tag/control_fixture.h"

#include <cmath>

namespace zento::test {
namespace {

using namespace mk3;
using Mk3Commands = Mk3ControlTest;

TEST_F(Mk3Commands, RepliesBecomeResultsByTheKindOfCommand)
{
    struct Case {
        // Empty stands for a tag that is not there.
        std::optional<sim::Mk3Message> reply;
        // The three kinds of command judge the same reply differently: a bare ACK satisfies a set
        // command but lacks the data that the other two need. An unknown code 9 is passed on by
        // read and force, while set reports UNSPECIFIED_ERROR.
        int set, read, force;
        const char* reason; ///< of the read
    };
    const Case cases[] = {
        {{{ACK, "x"}}, ALL_OK, UNEXPECTED_REPLY, UNEXPECTED_REPLY, "the reply has code 1, not 7"},
        {{{TAG_DATA, QByteArray(21, 0)}},
         UNEXPECTED_REPLY,
         UNEXPECTED_REPLY,
         UNEXPECTED_REPLY,
         "the reply holds 21 bytes, not 22"},
        {{{tag_error, "\x02"}},
         PASSCODE_INCORRECT,
         PASSCODE_INCORRECT,
         PASSCODE_INCORRECT,
         "the tag refused the command: Passcode Incorrect"},
        {{{tag_error, "\x09"}}, UNSPECIFIED_ERROR, 9, 9, "the tag refused the command: error 9"},
        {{{tag_error, QByteArray(1, 0)}},
         UNSPECIFIED_ERROR,
         UNSPECIFIED_ERROR,
         UNSPECIFIED_ERROR,
         "the tag refused the command without a reason"},
        {{{tag_error}},
         UNSPECIFIED_ERROR,
         UNSPECIFIED_ERROR,
         UNSPECIFIED_ERROR,
         "the tag refused the command without a reason"},
        {{{UNSUPPORTED_COMMAND}},
         UNSUPPORTED_COMMAND_ERROR,
         UNSUPPORTED_COMMAND_ERROR,
         UNSUPPORTED_COMMAND_ERROR,
         "the tag does not know the command"},
        {std::nullopt, NO_REPLY, NO_REPLY, NO_REPLY, "the tag no longer answers its test pattern"},
    };
    QStringList noted;
    QObject::connect(&control, &VT45xMk3Tag::failure_noted, [&](const QString& reason) { noted += reason; });
    for (const Case& outcome : cases) {
        SCOPED_TRACE(&outcome - cases);
        reader.tag_present = outcome.reply.has_value();
        always_reply(outcome.reply.value_or(sim::Mk3Message{}));
        // Filled in beforehand, so that the check below shows a failed read clearing the caller's
        // structure.
        TAG_CONFIG config{.Tag_Number = 7};
        float celsius = 1;
        EXPECT_EQ(control.Command_Stop_Logging(1), TAG_ERRORS(outcome.set));
        EXPECT_EQ(control.Command_Force_Reading(celsius), TAG_ERRORS(outcome.force));
        // Drops what the stop and force commands noted, leaving the read's reason alone in the
        // list.
        noted.clear();
        const DeviceStatus read = control.Command_Read_Config(config);
        EXPECT_EQ(read, TAG_ERRORS(outcome.read));
        EXPECT_EQ(control.TagError, outcome.read);
        EXPECT_EQ(config, TAG_CONFIG{});
        EXPECT_THAT(read.reason.toStdString(), testing::HasSubstr(outcome.reason));
        EXPECT_EQ(noted, QStringList(QString("%1 (%2)").arg(read.reason).arg(outcome.read)))
            << "one reason is noted before the failure";
    }
}

TEST_F(Mk3Commands, MissionIsWrittenStartedAndReadBack)
{
    TAG_CONFIG config{25.5F, -2, 3, 4, 30000, 1000, 1, 1000};
    ASSERT_EQ(control.Command_Set_Config(config), ALL_OK);
    // The command writes the limited values back into the caller's structure: 30000 becomes 24576,
    // 1 becomes 60 and the last 1000 becomes 600.
    EXPECT_EQ(config, (TAG_CONFIG{25.5F, -2, 3, 4, 24576, 1000, 60, 600}));
    // These 22 bytes hold the numbers lowest byte first: 25.5 is 0x41CC0000 and goes out as
    // 0000cc41, and 24576 is 0x6000 and goes out as 0060.
    EXPECT_EQ(reader.requests.back().data.toHex(), "0000cc41000000c003040060e80300003c0000005802");

    const TAG_START start{clock.now(), 600, 8, 2, true, false};
    ASSERT_EQ(control.Command_Start_Logging_with_data(start, 1234), ALL_OK);
    TAG_CONFIG config_back;
    TAG_START start_back;
    TAG_SYSTEM system;
    DayNumber first_use = 0;
    control.Command_Read_Config(config_back);
    control.Command_Read_Back_Start(start_back);
    control.Command_Read_System_Data(system);
    control.Command_Read_Date_Of_First_Use(first_use);
    EXPECT_EQ(config_back, config);
    EXPECT_EQ(seconds_between(start_back.start_time, start.start_time), 0);
    EXPECT_EQ(first_use, start_back.start_time);
    // The start was compared to the second above; it is made equal here so that == can check the
    // remaining members.
    start_back.start_time = start.start_time;
    EXPECT_EQ(start_back, start);
    EXPECT_EQ(system.system_state, LSS_TRIGGER);

    clock.advance(20min + 5s);
    TAG_RUNTIME_DATA run;
    TAG_ALARM alarm;
    control.Command_Read_Runtime_Data(run);
    control.Command_Read_Alarms(alarm);
    EXPECT_EQ(run.start_type, DELAYED_START);
    // 1205 s less the delay of 600 s leaves 605 s, which is ten full periods of 60 s, plus the
    // reading at the start.
    EXPECT_EQ(run.number_of_readings_taken, 11);
    EXPECT_TRUE(run.passcode_set);
    EXPECT_EQ(alarm.alarm_flags, 0);
    EXPECT_EQ(control.Command_Stop_Logging(1235), PASSCODE_INCORRECT);
    EXPECT_EQ(control.Command_Stop_Logging(1234), ALL_OK);
}

TEST_F(Mk3Commands, ValueThatCannotBeSentFailsBeforeSending)
{
    for (TAG_CONFIG config : {TAG_CONFIG{.high_alarm_setpoint = NAN}, TAG_CONFIG{.LED_flash_rate = -1}})
        EXPECT_THROW(control.Command_Set_Config(config), Failure);
    EXPECT_THROW(control.Command_Start_Logging_with_data({.low_level_setpoint = -INFINITY}, 0), Failure);
    EXPECT_THROW(control.Command_TestComms(255, ALL_ONE), Failure);
    QString name;
    DayNumber date = 0;
    // An index out of range is returned as an error and not thrown, but it too must send nothing,
    // as the next check shows.
    EXPECT_EQ(control.Command_Read_Reader_Log_BY_INDEX(name, date, 16), PARAMETER_ERROR);
    EXPECT_TRUE(reader.requests.empty());
}

TEST_F(Mk3Commands, UserManifestHasFillersOnTheTagAndSpacesWhenRead)
{
    bool long_read = true;
    ASSERT_EQ(control.Command_Set_User_Manifest(" AB    C   é ", 1, long_read), ALL_OK);
    EXPECT_FALSE(long_read);
    // The first byte is the line. Outer spaces are trimmed, and a run of spaces keeps its first
    // and last while those between become fillers, FF and 00 by turns. The turns carry on from run
    // to run and into the padding at the end.
    EXPECT_EQ(reader.requests.back().data.left(16).toHex(), "01414220ff00204320ff20e900ff00ff");

    QString text;
    std::uint8_t line = 1;
    ASSERT_EQ(control.Command_Read_User_Manifest(text, line, long_read), ALL_OK);
    EXPECT_EQ(text, QString("AB    C   é").leftJustified(64));
    // A line beyond the last is brought down to 7, and the caller's variable is changed to match.
    control.Command_Read_User_Manifest(text, line = 9, long_read);
    EXPECT_EQ(line, 7);

    // With this firmware the manifest is read in the long form of 128 characters, so 130 are cut
    // to fit, whereas 300 are refused.
    tag.firmware = "RM-8823-02";
    control.Command_Set_User_Manifest(QString(130, 'x'), 0, long_read);
    control.Command_Read_User_Manifest(text, line, long_read);
    EXPECT_TRUE(long_read);
    EXPECT_EQ(text, QString(128, 'x'));
    EXPECT_THROW(control.Command_Set_User_Manifest(QString(300, 'x'), 0, long_read), Failure);

    reader.tag_present = false;
    // The result is the general error; the actual cause, a missing tag, is found in TagError.
    EXPECT_EQ(control.Command_Read_User_Manifest(text, line, long_read), UNSPECIFIED_ERROR);
    EXPECT_EQ(control.TagError, NO_REPLY);
}

TEST_F(Mk3Commands, OwnerIsRightAlignedAndReaderIsCut)
{
    QString owner = "Acme ";
    control.Command_Set_Owner(owner);
    EXPECT_EQ(tag.owner_manifest, QByteArray("Acme").rightJustified(64, ' '));
    // The text fills places 60 to 63, so 61 is the c. The control character is dropped on reading,
    // not replaced, and the text comes back one shorter.
    tag.owner_manifest[61] = '\n';
    control.Command_Read_Owner(owner);
    EXPECT_EQ(owner, QString(60, ' ') + "Ame");

    QString name(30, 'r');
    DayNumber date = 0;
    control.Command_Set_Reader_Log(name);
    EXPECT_EQ(control.Command_Read_Reader_Log_BY_INDEX(name, date, 0), ALL_OK);
    EXPECT_EQ(name, QString(28, 'r'));
    EXPECT_LE(std::abs(seconds_between(date, clock.now())), 1);
}

TEST_F(Mk3Commands, FactoryCommandsNeedTheirCodesAndTheFirmwareBytes)
{
    const int today = Build_Mk3_Factory_Password(clock.now());
    const int yesterday = Build_Mk3_Factory_Password(clock.now() - 1);
    EXPECT_EQ(control.Command_Set_Calibration(0, 1, yesterday), BAD_FACTORY_PASSWORD_ACTIVEX);
    EXPECT_EQ(control.Command_Set_Factory(VT450, true, yesterday), BAD_FACTORY_PASSWORD_ACTIVEX);
    // A wrong factory password is turned down before the tag is addressed, so TagError keeps its
    // earlier value.
    EXPECT_EQ(control.TagError, ALL_OK);
    EXPECT_EQ(failure_of([&] { control.Command_Factory_Reset("19113916PAMB4Q71"); }),
              "Factory Reset: Incorrect Password");
    // The password is accepted here, and the command still fails because keys.ini does not give
    // the bytes it must send.
    EXPECT_EQ(failure_of([&] { control.Command_Factory_Reset("19113916Pamb4q71"); }),
              "Factory Reset: RESET_GUARD is not set in keys.ini");
    EXPECT_THROW(control.Command_Set_Calibration(0, 1, today), Failure);
    EXPECT_TRUE(reader.requests.empty());

    write_file(config_folder() + "/keys.ini", "[MK3_TAG]\nCALIBRATION_ADDEND=F0\nRESET_GUARD=010203\n");
    // At this date the four date bytes are zero, which makes the requests below predictable.
    clock.set_now(epoch_2005);
    EXPECT_EQ(control.Command_Set_Calibration(25.5F, 1, Build_Mk3_Factory_Password(epoch_2005)), ALL_OK);
    // The last byte is a checksum: CC + 41 + 80 + 3F is 1CC, the addend F0 makes it 2BC, and the
    // low byte BC is sent.
    EXPECT_EQ(reader.requests.back().data.toHex(), "0000cc410000803f00000000bc");
    EXPECT_EQ(control.Command_Set_Factory(VT450, true, Build_Mk3_Factory_Password(epoch_2005)), ALL_OK);
    EXPECT_EQ(reader.requests.back().data.toHex(), "000000000101");
    EXPECT_EQ(control.Command_Factory_Reset("19113916Pamb4q71"), ALL_OK);
    // The request opens with the three bytes of RESET_GUARD in the order in which keys.ini lists
    // them.
    EXPECT_EQ(reader.requests.back().data.toHex(), "01020300000000");
    always_reply({tag_error});
    EXPECT_EQ(control.Command_Factory_Reset("19113916Pamb4q71"), UNSPECIFIED_ERROR);
}

TEST_F(Mk3Commands, ServiceCommandsCheckTheTagAndTheLine)
{
    float celsius = 0;
    tag.temperature = [](std::int64_t) { return 25; };
    EXPECT_EQ(control.Command_Force_Reading(celsius), ALL_OK);
    EXPECT_EQ(celsius, 25);

    EXPECT_EQ(control.Command_TestComms(4, INCREMENTAL), ALL_OK);
    EXPECT_EQ(reader.requests.back().data.toHex(), "02030405");
    // Sends the command's own bytes back as the reply. A plain echo must not pass for an answer
    // from the tag.
    always_reply({TAG_DATA, reader.requests.back().data});
    EXPECT_EQ(control.Command_TestComms(4, INCREMENTAL), UNEXPECTED_REPLY);
}

} // namespace
} // namespace zento::test
