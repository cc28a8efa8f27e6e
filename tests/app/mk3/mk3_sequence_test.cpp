/*
 * Issues missions to a simulated tag through Issue_Mk3_Tag and checks both the text returned and
 * the state left in the tag. The fixture is itself the progress object given to the issue, so the
 * printed lines and the owner question come back to it during the call. An issue compares the tag
 * on the reader with as_read, so a test that changes the tag's model has to refresh as_read, or be
 * testing for the mismatch.
 */
#include "app/core/settings.h"
#include "app/issuing/issue_progress.h"
#include "app/issuing/windows/mission_questions.h"
#include "app/mk3/issue_mk3.h"
#include "app/mk3/mk3_port.h"
#include "controls/mk3_tag/mk3_tag.h"
#include "platform/files.h"
#include "tests/support/loggers/mk3_reader_test.h"

#include <cerrno>
#include <cmath>

namespace zento::test {
namespace {

using sim::Mk3Tag;

// AskingIssueProgress is a private base, so *this can be passed as the progress object from inside
// the class but not from a test's free function.
class Mk3Sequence : public Mk3ReaderTest, AskingIssueProgress {
protected:
    Mk3Sequence()
    {
        Software_Settings.tag_passcode = factory_passcode();
        mission.sample_seconds = 30;
        mission.log_size = 500;
        mission.manifest = {" Vaccines", "to Lyon"};
    }

    /// The message about its failure, if any, after what the issue window tells first.
    QString issue()
    {
        // Taken from as_read at each call, so a test that changes the model need not set it in the
        // mission too.
        mission.logger_type = as_read.logger_type;
        const Mk3IssueResult result = Issue_Mk3_Tag(mission, as_read, *this);
        EXPECT_FALSE(mk3_control().Port_Open());
        EXPECT_TRUE(Is_Reader_Port_Open());
        // The notices are shown after the issue has returned and the port has been checked, so
        // their boxes cannot hold up the exchange with the tag.
        for (const IssueNotice& notice : result.notices)
            tell(notice.text, notice.notice);
        return result.message();
    }

    // Builds what an earlier read of the present tag would have given. It is a snapshot: later
    // changes to the tag do not reach as_read.
    VT45xMk3TagClass read_back() const
    {
        VT45xMk3TagClass logger;
        logger.logger_type = tag.model == Mk3Tag::VT450T ? TYPE_VT450_MK3 : TYPE_VT451_MK3;
        logger.Serial_No = QString::number(tag.made);
        logger.Firmware = tag.firmware;
        return logger;
    }

    Mission mission;
    VT45xMk3TagClass as_read = read_back();
    QStringList lines;
    // Runs while the owner question is open, which lets a test change the tag in the middle of an
    // issue.
    std::function<void()> while_asking_owner = [] {};

private:
    void print(const QString& line) override { lines << line.trimmed(); }
    void advance(int) override {}
    void complete() override {}
    void withdraw() override {}
    QString ask_owner_manifest(int) override
    {
        while_asking_owner();
        return "Acme";
    }
};

TEST_F(Mk3Sequence, RunningTagIsStoppedAndGivenTheNewMission)
{
    tag.log_since(60, 10);
    // The mission's values are fitted to what the tag holds: the set point 8.04 becomes 8, the
    // start level 25.26 becomes 25.3, and 30 LED seconds are stored as 300.
    mission.high = {8.04F, 3};
    mission.low = {2, 1};
    mission.led_seconds = 30;
    mission.tag_number = 77;
    mission.delayed_start = clock.now() + 1;
    mission.level_start = true;
    mission.level_high = 25.26F;
    messages.expect("waiting for its start trigger");
    EXPECT_EQ(issue(), "");

    EXPECT_EQ(lines.first(), "Current Tag log stopped");
    EXPECT_EQ(tag.state, Mk3Tag::Waiting);
    EXPECT_EQ(tag.config.high_alarm, 8);
    EXPECT_EQ(tag.config.high_alarm_period, 3);
    EXPECT_EQ(tag.config.led_rate, 300);
    EXPECT_EQ(tag.config.log_size, 500);
    EXPECT_EQ(tag.config.tag_number, 77);
    EXPECT_EQ(tag.start.high_level, 25.3F);
    // The tag holds its start as a delay from the issue, so the two are added before comparing
    // with the date asked for.
    EXPECT_EQ(tag.start.issued + tag.start.delay_seconds, seconds_between(epoch_2005, *mission.delayed_start));
    // The leading blank of " Vaccines" is gone, and the rest of the line is filled with 0xFF.
    EXPECT_TRUE(tag.user_manifest.startsWith("Vaccines\xFF"));
    EXPECT_TRUE(tag.user_manifest.mid(64).startsWith("to Lyon"));
    EXPECT_EQ(reader.count_of(mk3::SET_OWNER_MANIFEST), 0);
}

TEST_F(Mk3Sequence, FirstIssueOfAVt450SetsItsPasscodeAndOwner)
{
    tag = Mk3Tag(Mk3Tag::VT450T);
    as_read = read_back();
    Software_Settings.prompt_for_passcode = true;
    mission.led_seconds = 4;
    messages.expect("first time", Answer::Yes);
    // "1e3" and "1.5" are numbers but not plain whole ones, so the question comes back until 4711
    // is given.
    for (const char* answer : {"1e3", "1.5", "4711"})
        messages.expect_input("pass-code", answer);
    messages.expect("owner manifest", Answer::Yes);
    messages.expect("issued");
    EXPECT_EQ(issue(), "");

    EXPECT_EQ(reader.count_of(mk3::STOP_LOGGING_WITH_PASSCODE), 0);
    EXPECT_EQ(tag.state, Mk3Tag::Logging);
    EXPECT_EQ(tag.passcode, 4711);
    // The code chosen for this tag must not replace the general one in the settings.
    EXPECT_EQ(Software_Settings.tag_passcode, factory_passcode());
    EXPECT_EQ(tag.owner_manifest.trimmed(), "Acme");
    // This model does not take the mission as given: 30 seconds becomes 60, 500 readings become
    // 2048, and the LED rate is 0.
    EXPECT_EQ(tag.config.sample_seconds, 60);
    EXPECT_EQ(tag.config.log_size, 2048);
    EXPECT_EQ(tag.config.led_rate, 0);
    EXPECT_EQ(tag.config.high_alarm_period, 0);
    EXPECT_TRUE(tag.user_manifest.mid(64).startsWith("to Lyon"));

    // As after a restart, which forgets the pass-code of the run.
    forget_run_passcode();
    // No pass-code question is expected this time, so the 4711 that stops the tag has to come from
    // what the first issue kept.
    messages.expect("issued");
    EXPECT_EQ(issue(), "");
    EXPECT_EQ(reader.count_of(mk3::STOP_LOGGING_WITH_PASSCODE), 1);
    EXPECT_EQ(tag.passcode, 4711);
}

TEST_F(Mk3Sequence, APasscodeThatCannotBeKeptIsToBeNotedDown)
{
    tag = Mk3Tag(Mk3Tag::VT450T);
    as_read = read_back();
    Software_Settings.prompt_for_passcode = true;
    // Fails the sync of user.ini and returns 0, for no fault, on other operations. The tag has its
    // new code by then, so the user must be told to note it down.
    set_file_fault_hook([](FileOperation operation, const QString& file) {
        return operation == FileOperation::Sync && file.endsWith("user.ini") ? EIO : 0;
    });
    messages.expect("first time", Answer::Yes);
    messages.expect_input("pass-code", "4711");
    messages.expect("owner manifest", Answer::No);
    messages.expect("could not keep the pass-code that this logger now has");
    messages.expect("issued");
    EXPECT_EQ(issue(), "");
    // The hook is not part of the fixture, so it is taken out here.
    set_file_fault_hook({});
    EXPECT_EQ(tag.passcode, 4711);
}

TEST_F(Mk3Sequence, DisabledLeavesTheTagStopped)
{
    tag.log_since(60, 10);
    mission.sample_seconds = sampling_disabled;
    messages.expect("disabled");
    EXPECT_EQ(issue(), "");
    EXPECT_EQ(tag.state, Mk3Tag::Asleep);
    EXPECT_EQ(reader.count_of(mk3::SET_CONFIG_DATA), 0);
}

TEST_F(Mk3Sequence, RunningMissionSurvivesWhatIsFoundOutBeforehand)
{
    // Each case spoils one thing that has to be noticed before the running log is stopped. The
    // loop restores the tag alone: tag_present stays false and the set point stays infinite, so
    // those two cases stand last.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"Serial Number does match configuration template", [&] { ++tag.made; }},
        {"Device does match configuration template", [&] { tag.model = Mk3Tag::VT450T; }},
        {"RTC-LOW", [&] { tag.clock_started = Mk3Tag::now() - 290; }},
        {"Passcode Incorrect", [&] { tag.passcode = 1; }},
        {"No comms from Tag\n\nNo device found", [&] { reader.tag_present = false; }},
        {"Logger Issue Failed.",
         [&] {
             mission.high.set_point = INFINITY;
             messages.expect("Overflow");
         }},
    };
    tag.log_since(60, 10);
    const Mk3Tag running = tag;
    for (const auto& [message, spoil] : cases) {
        tag = running;
        spoil();
        EXPECT_THAT(issue().toStdString(), testing::EndsWith(message));
        EXPECT_EQ(tag.state, Mk3Tag::Logging) << message;
    }
    EXPECT_EQ(reader.count_of(mk3::SET_CONFIG_DATA), 0);
}

TEST_F(Mk3Sequence, RefusedCommandIsNeverReportedAsIssued)
{
    using namespace mk3;
    // A row gives the command to refuse, how many of them to let through first, and what the
    // message adds after "Access Denied". With 1 for the manifest block, the second block is the
    // one refused.
    struct Case {
        VT45x_MK3_Commands command;
        int allowed;
        const char* text;
    };
    const Case cases[] = {
        {READ_FACTORY_DATA, 0, ""},
        {READ_RUNTIME, 0, "\n\nCommunication Error"},
        {STOP_LOGGING_WITH_PASSCODE, 0, ""},
        {SET_CONFIG_DATA, 0, "\n\nCommunication Error [set CONFIG]"},
        {SET_USER_MANIFEST_BLOCK_USING_INDEX, 1, "\n\nCommunication Error [set Manifest Text]"},
        {START_LOGGING_WITH_DATA, 0, "\n\nCommunication Error [Start]"},
        {READ_SYSTEM_DATA, 1, "\n\nCommunication Error [Start]"},
    };
    for (const Case& refusal : cases) {
        // Logging is started afresh for each row, since a refusal that comes after the stop leaves
        // the tag stopped.
        tag.log_since(60, 10);
        refuse(refusal.command, refusal.allowed);
        EXPECT_EQ(issue(), QString("Logger Issue Failed.\n\nAccess Denied") + refusal.text);
    }
}

TEST_F(Mk3Sequence, TagSwappedDuringTheQuestionsIsNotWrittenTo)
{
    // The serial number changes while the question is open, after any earlier check has passed.
    // The issue must compare it again before writing the owner or the pass-code.
    while_asking_owner = [&] { ++tag.made; };
    messages.expect("owner manifest", Answer::Yes);
    EXPECT_EQ(issue(), "Logger Issue Failed.\n\nSerial Number does match configuration template");
    EXPECT_FALSE(tag.owner_set || tag.passcode);
}

} // namespace
} // namespace zento::test
