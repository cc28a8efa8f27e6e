/*
 * Plays issues of older tags against a simulated tag and checks the commands it heard, the state
 * it is left in and what the user is told. The usual path is to put a tag on the reader, read it
 * into `record`, and then issue it from that record and `mission`. The read wipes the recorded
 * commands and panels, so later expectations cover the issue alone. Boxes have to be scripted
 * before the call that shows them, whereas panels are collected and compared afterwards.
 */
#include "app/older_tag/older_tag_issue.h"

#include "app/core/exchange_report.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/issuing/windows/mission_questions.h"
#include "app/loggers/legacy_tag.h"
#include "app/older_tag/older_tag_read.h"
#include "app/older_tag/tag_sequence.h"
#include "app/older_tag/windows/older_tag_commands.h"
#include "tests/app/older_tag/fake_tag.h"
#include "tests/support/core/fake_shell.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/loggers/sample_loggers.h"
#include "tests/support/sandbox.h"

namespace zento::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Held by the settings and, unless a test says otherwise, by the tag as well, so that a plain
// issue gets through with the first pass-code tried.
constexpr int customer_code = 4711;

// Stands in for the progress display: it keeps the printed lines for the tests and answers the
// owner manifest question with a fixed name.
struct RecordedProgress : AskingIssueProgress {
    void print(const QString& line) override { lines << line; }
    void advance(int) override {}
    void complete() override {}
    void withdraw() override {}
    QString ask_owner_manifest(int) override { return "Nordic Fish"; }

    QStringList lines;
};

class OlderTagIssue : public SandboxTest {
protected:
    OlderTagIssue() { Software_Settings.tag_passcode = customer_code; }

    // Replaces the tag and resets the mission, so a test has to make its own changes to either
    // after this call. With `std::nullopt` the tag counts as one that was not issued before, which
    // brings up the first-issue questions. The old tag is destroyed first, so that two simulated
    // tags do not exist at once.
    FakeTag& put_on_reader(int type, std::optional<int> issued_with = customer_code)
    {
        tag.reset();
        tag = std::make_unique<FakeTag>(type);
        if (issued_with)
            tag->set_issued(*issued_with);
        mission = {};
        mission.logger_type = type;
        mission.sample_seconds = 600;
        mission.log_size = 4000;
        mission.high = {8, 3};
        mission.tag_number = 77;
        mission.manifest = {"Salmon", "Bergen"};
        mission.engineering = {-25, 6.25, "bar", "Pressure"};
        return *tag;
    }

    // Has to return void, because ASSERT_TRUE can only be used in such a function. The commands
    // and panels are cleared last, so that what the read sent and showed does not mix with the
    // issue that follows.
    void read()
    {
        Reset_Logger_Record(record);
        const TAG_COMMAND_STATUS read = read_older_tag(record, report).status;
        ASSERT_TRUE(read) << read.error_text.toStdString();
        tag->commands.clear();
        messages.panels.clear();
    }

    // The sequence itself shows neither a box nor a panel; it returns its words in `issued`.
    // `tell_closing` then shows them, which is why tests that go through here must script the
    // closing box.
    bool issue()
    {
        const OlderTagIssued issued = issue_older_tag(mission, record, progress);
        tell_closing(issued, progress);
        return issued.issued();
    }

    bool read_and_issue()
    {
        read();
        return issue();
    }

    /// The tag does not hear `code`, from its `first` time on.
    void lose(char code, int first = 1)
    {
        // The count already includes the command being sent: with `first` = 1 the very first one
        // is lost, with 2 one gets through. As `read()` clears the record, a loss set after it
        // counts from the start of the issue. `std::nullopt` leaves the answer to the tag.
        tag->interfere = [this, code, first](char sent) {
            return sent == code && tag->commands.count(code) >= first
                       ? std::optional(TagReply{DeviceStatus::fault(tag_reply::Silence)})
                       : std::nullopt;
        };
    }

    FakeShell shell;
    ScriptedMessages messages;
    RecordedProgress progress;
    ExchangeReport report;
    std::unique_ptr<FakeTag> tag;
    /// What the issue window keeps of the tag that it read.
    TAG_INFO record;
    // Filled in by `put_on_reader`, and used by `issue()` as it stands at that moment.
    Mission mission;
};

TEST_F(OlderTagIssue, EveryFamilyIsStoppedConfiguredAndStartedAndReadsBack)
{
    // Each character is one command code, in the order sent. For type 4, ".fh.[ohX" is a wake, the
    // clock, the pass-code check, a second wake, the stop with pass-code, the configuration block,
    // a second check and the start. A code out of place, repeated or left out fails the
    // comparison.
    const std::pair<int, const char*> sequences[] = {{1, ".2D72?>B"},   {2, ".fh.YdbX"},    {3, ".fh.YohX"},
                                                     {4, ".fh.[ohX"},   {6, ".fh.[rsqohX"}, {8, ".fh.[rohX"},
                                                     {9, ".fh.[ruohX"}, {17, ".fh.[ruohX"}};
    for (const auto& [type, commands] : sequences) {
        SCOPED_TRACE(type);
        put_on_reader(type);
        messages.expect("Logger Issued and Logging");
        EXPECT_TRUE(read_and_issue());
        EXPECT_EQ(tag->commands, commands);
        EXPECT_TRUE(tag->logging);

        // Reading again resets `record`, so the values below come from the tag and not from what
        // the first read left behind.
        read();
        const Mission held = describe_older_tag(record).mission;
        EXPECT_EQ(held.sample_seconds, 600);
        EXPECT_EQ(held.high, mission.high);
        EXPECT_EQ(held.low, Alarm{});
        EXPECT_EQ(held.tag_number, 77);
        // The families hold different numbers of manifest lines, so just the two that were set are
        // compared.
        EXPECT_EQ(held.manifest.mid(0, 2), mission.manifest);
        if (is_process_type(type)) {
            EXPECT_EQ(held.engineering.descriptor, "Pressure");
        }
    }
}

TEST_F(OlderTagIssue, ATagWithNothingToStopIsIssued)
{
    // A tag that is not logging answers a stop out of sequence, which is not the stop failing.
    for (const int type : {TYPE_VT450_MK2, TYPE_VT451_V1, TYPE_VT451_V2, TYPE_VT411}) {
        SCOPED_TRACE(type);
        put_on_reader(type).logging = false;
        progress.lines.clear();
        messages.expect("Logger Issued and Logging");
        EXPECT_TRUE(read_and_issue());
        EXPECT_TRUE(tag->logging);
        EXPECT_THAT(progress.lines, Contains(resource_text(issue_text::log_stopped)));
    }
}

TEST_F(OlderTagIssue, ReadingAndIssuingTheTagOnTheReaderLeaveTheLegacyDownloadOnShow)
{
    const NoLoggersInMemory no_loggers;
    load_sample_tag(TYPE_VT430_V2);
    // Has to be a copy: a reference, like `after` below, would compare the live download with
    // itself.
    const LegacyTagDownload shown = shown_download().legacy_tag();

    put_on_reader(TYPE_VT451_V2);
    messages.expect("Logger Issued and Logging");
    ASSERT_TRUE(read_and_issue());
    EXPECT_EQ(record.logger_type, TYPE_VT451_V2);

    const LegacyTagDownload& after = shown_download().legacy_tag();
    EXPECT_EQ(after.Current_Tag_Info.logger_type, TYPE_VT430_V2);
    EXPECT_EQ(after.Current_Tag_Info, shown.Current_Tag_Info);
    EXPECT_EQ(after.Raw_Log_Bytes, shown.Raw_Log_Bytes);
    EXPECT_EQ(after.Raw_Reader_Log_Bytes, shown.Raw_Reader_Log_Bytes);
}

TEST_F(OlderTagIssue, TheSequencesLeaveTheirClosingWordsToTheWindow)
{
    // No box is expected: one would fail the test.
    for (const int type : {TYPE_VT450_MK1, TYPE_VT451_V2}) {
        SCOPED_TRACE(type);
        put_on_reader(type);
        read();
        const OlderTagIssued issued = issue_older_tag(mission, record, progress);
        EXPECT_TRUE(issued.issued());
        EXPECT_TRUE(issued.closing.contains("Issued and Logging")) << issued.closing.toStdString();
        EXPECT_EQ(issued.notice, Notice::Information);
    }

    // The tag and mission of the loop's last turn are used again, now losing X, the final command,
    // after everything else went through.
    lose('X');
    read();
    const OlderTagIssued failed = issue_older_tag(mission, record, progress);
    EXPECT_FALSE(failed.issued());
    EXPECT_EQ(failed.closing, resource_text(issue_text::issue_failed));
    EXPECT_EQ(failed.notice, Notice::Warning);
    // The panel's text travels back in `ending`, so that the caller can show it after the exchange
    // with the tag.
    EXPECT_TRUE(failed.ending.cut_short);
    EXPECT_EQ(failed.ending.panel_text, "Tag message time out.");
    EXPECT_TRUE(messages.panels.empty()) << "the window shows the panel once the sequence is over";
}

TEST_F(OlderTagIssue, LogSizeLedAndBleeperBytesFollowTheFamily)
{
    // Byte 26 starts the log size, low byte first; byte 28 is the LED and byte 29 the bleeper. For
    // type 4, a00f is 0x0FA0 = 4000, the size in the mission, and 64 is 100 for 4 seconds of LED.
    // Type 6 gives c8 = 200 for 8 seconds. Types 3 and 5 do not store the mission's size: they
    // hold 0 and 0x0800 = 2048.
    const std::tuple<int, int, const char*> cases[] = {
        {3, 6, "000000fa"}, {4, 4, "a00f64fa"}, {5, 0, "0008fafa"}, {6, 8, "a00fc87d"}, {7, 0, "a00ffafa"}};
    for (const auto& [type, led_seconds, bytes] : cases) {
        put_on_reader(type);
        mission.led_seconds = led_seconds;
        mission.bleep_seconds = 30;
        mission.delayed_start = add_seconds(clock.now(), 30);
        messages.expect("Logger Issued");
        read_and_issue();
        EXPECT_EQ(tag->config.mid(26, 4).toHex(), bytes) << type;
        // 3c is 60 seconds, stored for a delay of 30.
        EXPECT_EQ(tag->config.mid(4, 4).toHex(), "3c000000") << "a delay is a minute at least";
    }
}

TEST_F(OlderTagIssue, ALostCommandIsShownOnceAndNeverReportedAsIssued)
{
    // The panel's words depend on the type as well as on the lost code, so a row names both. Apart
    // from those of type 5, the codes can be found in the sequences of the first test.
    const std::tuple<int, char, const char*> faults[] = {{1, '2', "Incorrect Pass-Code"},
                                                         {1, 'D', "Unable to stop tag logging"},
                                                         {1, '7', "Unable to read factory data"},
                                                         {1, '?', "Unable to set Tag Manifest"},
                                                         {1, '>', "Unable to set customer tag number"},
                                                         {1, 'B', "Unable to start log"},
                                                         {2, 'f', "Tag message time out."},
                                                         {2, 'h', "Password Check"},
                                                         {2, 'd', "Unable to set Tag Manifest"},
                                                         {2, 'X', "Tag message time out."},
                                                         {4, '[', "Tag message time out."},
                                                         {4, 'o', "Unable to set Tag Manifest"},
                                                         {5, 's', " Unable to set thermistor linearisation"},
                                                         {9, 'u', "Unable to set Engineering Data"},
                                                         {9, 'X', "Tag message time out."}};
    for (const auto& [type, code, text] : faults) {
        SCOPED_TRACE(text);
        put_on_reader(type);
        read();
        // Set after the read, which sends some of the same codes, h among them, so that the issue
        // alone meets the loss.
        lose(code);
        messages.expect("Issue Failed");
        EXPECT_FALSE(issue());
        // `ElementsAre` wants precisely one panel, so a failure shown twice breaks the test as
        // well.
        EXPECT_THAT(messages.panels, ElementsAre(text));
    }
}

TEST_F(OlderTagIssue, AShortReplyIsNeverReadPastItsEnd)
{
    // The reply arrives without a fault but holds no bytes, so the length has to be checked before
    // anything is taken from it.
    for (const auto& [code, text] : {std::pair('f', "Error reading tag"), {'h', "Password Check"}}) {
        SCOPED_TRACE(code);
        put_on_reader(TYPE_VT450_MK2);
        read();
        tag->interfere = [code = code](char sent) {
            return sent == code ? std::optional(TagReply{QByteArray()}) : std::nullopt;
        };
        messages.expect("Issue Failed");
        EXPECT_FALSE(issue());
        EXPECT_THAT(messages.panels, ElementsAre(text));
    }

    // In a read, unlike in an issue, an empty answer to h is no failure: the read carries on and
    // fetches the owner manifest with one l.
    put_on_reader(TYPE_VT451_V2);
    tag->interfere = [](char sent) { return sent == 'h' ? std::optional(TagReply{QByteArray()}) : std::nullopt; };
    EXPECT_TRUE(read_older_tag(record, report).status);
    EXPECT_EQ(tag->commands.count('l'), 1) << "a tag that gives no answer counts as issued before";
}

TEST_F(OlderTagIssue, WakeTriesDifferByFamily)
{
    for (const auto& [type, tries] : {std::pair(1, 8), {4, 8}, {5, 1}}) {
        put_on_reader(type);
        read();
        lose('.');
        // No box is scripted: when the tag does not wake, the panel alone says so.
        EXPECT_FALSE(issue());
        EXPECT_EQ(tag->commands, QByteArray(tries, '.'));
        EXPECT_THAT(messages.panels, ElementsAre("No response from logger."));
    }
}

TEST_F(OlderTagIssue, ATagSwappedDuringTheQuestionsIsNotWrittenTo)
{
    put_on_reader(TYPE_VT451_V2, std::nullopt);
    read();
    // The serial number changes when the issue sends its first h, and the mismatch is found after
    // the second wake. The commands therefore end at ".fh.", before [ could stop the log or o
    // could write the configuration.
    tag->interfere = [this](char code) {
        if (code == 'h')
            tag->self.serial_no = "another";
        return std::nullopt;
    };
    messages.expect("owner manifest", Answer::Yes);
    messages.expect("Logger Issue Failed.");
    EXPECT_FALSE(issue());
    EXPECT_EQ(tag->commands, ".fh.");
    EXPECT_THAT(messages.panels, ElementsAre("Serial number mis-match"));
}

TEST_F(OlderTagIssue, AMissionThatDoesNotFitLeavesTheLogRunning)
{
    put_on_reader(TYPE_VT450_MK2);
    // The limits have to be checked before the stop goes out. Otherwise the tag would be left
    // without its old log and without a new mission.
    mission.high = {200, 1};
    messages.expect("outside logger operating range");
    messages.expect("Logger Issue Failed.");
    EXPECT_FALSE(read_and_issue());
    EXPECT_TRUE(tag->logging);
}

TEST_F(OlderTagIssue, FirstIssueTakesDigitsOnlyAndKeepsTheStoredPasscode)
{
    put_on_reader(TYPE_VT451_V2, std::nullopt);
    Software_Settings.prompt_for_passcode = true;
    messages.expect("for the first time", Answer::Yes);
    // The first four answers are refused and the question comes back each time: three are not
    // plain digits, and 1000000000 is one above 999999999, which is taken.
    for (const char* answer : {"1.5", "1e3", "-1", "1000000000", "999999999"})
        messages.expect_input("pass-code for this tag", answer);
    messages.expect("owner manifest", Answer::Yes);
    messages.expect("Logger Issued and Logging.");
    EXPECT_TRUE(read_and_issue());

    EXPECT_EQ(tag->passcode, 999999999);
    EXPECT_EQ(tag->owner.trimmed(), "Nordic Fish");
    EXPECT_TRUE(messages.text_requests.front().masked);
    // The typed pass-code is kept for this tag alone. The setting, which serves other tags too,
    // stays at 4711.
    EXPECT_EQ(Software_Settings.tag_passcode, customer_code);
    EXPECT_EQ(issuing_passcode(tag_key(record)), 999999999);

    // As after a restart, which forgets the pass-code of the run.
    forget_run_passcode();
    // Neither the pass-code nor the owner manifest is asked for this time, as the tag now counts
    // as issued.
    messages.expect("Logger Issued and Logging.");
    EXPECT_TRUE(read_and_issue());
    // A single [ shows that the first pass-code tried was the right one. Starting with 4711 would
    // have given a refusal and a second [.
    EXPECT_EQ(tag->commands, ".fh.[ohX") << "stopped and started with its own pass-code";
}

TEST_F(OlderTagIssue, AFirstIssueAsksForThePasscodeInTheWordsOfTheModel)
{
    struct Case {
        int type;
        const char* question; ///< Empty: the user is told, not asked.
        const char* prompt;
        const char* title;
        const char* refused;
        const char* closing;
    };
    const Case cases[] = {
        {TYPE_VT450_MK1, "", "pass-code for this logger?", "Tag Pass-code", "Logger Issue Failed.",
         "VT450T Issue Failed"},
        {TYPE_VT450_MK2, "without this number\n\nEnter the pass-code for this logger?", "pass-code for this logger?",
         "Passcode", "Tag Not Issued", "Logger Issue Failed."},
        {TYPE_VT451_V2, "without this number\nEnter the pass-code for this logger?", "pass-code for this tag?",
         "Tag Pass-code", "Tag Not Issued", "Logger Issue Failed."},
    };
    Software_Settings.prompt_for_passcode = true;
    for (const Case& c : cases) {
        put_on_reader(c.type, std::nullopt);
        // Requests pile up over the turns of the loop, so they are cleared to let `front()` be the
        // one of this model.
        messages.text_requests.clear();
        if (*c.question)
            messages.expect(c.question, Answer::Yes);
        else
            messages.expect("without this number");
        // `std::nullopt` is an input box left without an answer. It leads to two boxes, first the
        // refusal and then the closing words, and their texts differ by model.
        messages.expect_input(c.prompt, std::nullopt);
        messages.expect(c.refused);
        messages.expect(c.closing);
        EXPECT_FALSE(read_and_issue()) << c.type;
        // Asserted rather than expected, since `front()` on an empty list is undefined.
        ASSERT_EQ(messages.text_requests.size(), 1U) << c.type;
        EXPECT_EQ(messages.text_requests.front().title, c.title) << c.type;
    }
}

TEST_F(OlderTagIssue, ANewMk1GetsItsPasscodeUnlessNoneIsGiven)
{
    put_on_reader(TYPE_VT450_MK1, std::nullopt);
    messages.expect("for the first time");
    messages.expect_input("pass-code", std::nullopt);
    messages.expect("Logger Issue Failed.");
    messages.expect("VT450T Issue Failed");
    EXPECT_FALSE(read_and_issue());
    EXPECT_EQ(tag->commands, ".");

    // The same tag is issued again. That the first-issue words return shows that the failed
    // attempt left it without a pass-code.
    messages.expect("for the first time");
    messages.expect_input("pass-code", "42");
    messages.expect("Logger Issued and Logging");
    EXPECT_TRUE(read_and_issue());
    // Where an issued tag gets D, a new one gets =, between two checks with 2. The manifest, the
    // tag number and the start then follow as usual.
    EXPECT_EQ(tag->commands, "..2=2?>B");
    EXPECT_EQ(tag->passcode, 42);
}

TEST_F(OlderTagIssue, AMk1WhoseWatchdogFiredIsToldThenEndedThenClosed)
{
    put_on_reader(TYPE_VT450_MK1, std::nullopt);
    constexpr char new_tag_with_watchdog = 0x05 | 0x08;
    // The flags are the eleventh of the reply's twelve bytes. Being constexpr, the constant can be
    // used here without a capture.
    tag->interfere = [](char sent) {
        return sent == '7' ? std::optional(TagReply{QByteArray(10, 0) + new_tag_with_watchdog + '\0'}) : std::nullopt;
    };
    // No first-issue words are scripted although the tag is new: the error ends the issue before a
    // pass-code is asked for, and so before one is set.
    messages.expect("An error has occurred during normal operation");
    messages.expect("VT450T Issue Failed");
    EXPECT_FALSE(read_and_issue());
    EXPECT_THAT(messages.panels, ElementsAre("Tag Error Flag"));
    EXPECT_EQ(tag->passcode, std::nullopt);
}

TEST_F(OlderTagIssue, AFailedSecondCheckDoesNotLoseTheOwnerManifest)
{
    put_on_reader(TYPE_VT451_V2, std::nullopt);
    read();
    // The first h gets through and the owner manifest is asked for; the second h is lost. Were the
    // pass-code set before that second answer, the tag would count as issued, and the next attempt
    // would no longer ask for an owner manifest.
    lose('h', 2);
    messages.expect("owner manifest", Answer::Yes);
    messages.expect("Logger Issue Failed.");
    EXPECT_FALSE(issue());
    EXPECT_THAT(messages.panels, ElementsAre("Password Check"));
    EXPECT_FALSE(tag->passcode) << "the tag can still take its owner manifest";
}

TEST_F(OlderTagIssue, ARefusedPasscodeIsRetriedOnceWithTheFactoryOne)
{
    put_on_reader(TYPE_VT451_V2, FakeTag::factory_code);
    messages.expect("Logger Issued and Logging.");
    EXPECT_TRUE(read_and_issue());
    // The first [ carries 4711 and is refused; the second carries the factory pass-code and is
    // accepted.
    EXPECT_EQ(tag->commands, ".fh.[[ohX");
    EXPECT_THAT(progress.lines, Contains(" Retry with default passcode."));

    // Another tag, whose pass-code is not kept.
    put_on_reader(TYPE_VT451_V2, 1).self.serial_no = "T0002";
    messages.expect("Logger Issue Failed.");
    EXPECT_FALSE(read_and_issue());
    // This tag holds 1, so both pass-codes are refused, and no third try or further command
    // follows.
    EXPECT_EQ(tag->commands, ".fh.[[");
    EXPECT_THAT(messages.panels, ElementsAre("PASSCODE Incorrect"));
}

TEST_F(OlderTagIssue, DisabledLeavesTheTagAsleepEvenWithALowBattery)
{
    put_on_reader(TYPE_VT410).battery_volts = 2.88F;
    mission.sample_seconds = sampling_disabled;
    // A low battery is told to the user but does not stop the issue.
    messages.expect("Battery Level = 2.88 Volts");
    messages.expect("Logger Issued and sleeping.");
    EXPECT_TRUE(read_and_issue());
    EXPECT_FALSE(tag->logging);
    // Read low byte first this is 0x00015180 = 86400, so a disabled tag is given a sample time of
    // one day in seconds.
    EXPECT_EQ(tag->config.left(4).toHex(), "80510100");
}

TEST_F(OlderTagIssue, AgeCalibrationAndClockAreCheckedFirst)
{
    // Today is a Monday, so the Saturday 209 weeks and two days ago lies 210 Sundays back.
    put_on_reader(TYPE_VT450_MK2).self.date_of_manufacture = clock.now() - 209 * 7 - 2;
    // A calibration lasts twelve months, so one made twelve months ago less twelve days runs out
    // in twelve days.
    tag->self.date_of_calibration = day_number(date_of(clock.now()).addMonths(-12).addDays(12));
    messages.expect("Tag now older than 4 years.");
    messages.expect("Calibration due in  12 days.", Answer::No);
    messages.expect("Issue Aborted.");
    EXPECT_FALSE(read_and_issue());
    // Declining ends the issue before even the wake is sent.
    EXPECT_EQ(tag->commands, "");

    // One day younger, the tag was made on a Sunday and has 209 Sundays after it, which brings no
    // age warning. That leaves the clock as the one thing wrong.
    put_on_reader(TYPE_VT450_MK2).self.date_of_manufacture = clock.now() - 209 * 7 - 1;
    tag->clock_count = 119;
    messages.expect("RTC-LOW");
    messages.expect("Logger Issue Failed.");
    EXPECT_FALSE(read_and_issue());
    // The clock is read with f ahead of the stop, so a tag refused for it keeps its log.
    EXPECT_TRUE(tag->logging);
}

TEST_F(OlderTagIssue, AScaleEndThatIsNoNumberIsReportedAfterTheReadAndNeverInABox)
{
    ASSERT_TRUE(is_process_type(TYPE_VT410I));
    // Both groups, high byte first, are floats that are not a number; `fromHex` skips the blank
    // between them. The read still succeeds with usable values in their place, and the trouble
    // goes into `report`.
    put_on_reader(TYPE_VT410I).engineering.replace(0, 8, QByteArray::fromHex("FFFFFFFF 7FC00000"));
    EXPECT_TRUE(read_older_tag(record, report).status);
    EXPECT_EQ(record.eng_zero, 100);
    EXPECT_EQ(record.eng_span, 0);
    ASSERT_EQ(report.problems().size(), 1);
    EXPECT_EQ(report.problems().front().text, "Overflow");
    EXPECT_EQ(report.problems().front().code, 6);
}

TEST_F(OlderTagIssue, ReadingReportsAShortBlockButNotAMissingOwnerManifest)
{
    put_on_reader(TYPE_VT450_MK2).config.chop(1);
    const OlderTagRead short_block = read_older_tag(record, report);
    EXPECT_EQ(short_block.status.error_text, "Error reading manifest from Tag.");
    EXPECT_EQ(short_block.panel_time, std::chrono::seconds(2));

    put_on_reader(TYPE_VT451_V2);
    // l fetches the owner manifest. It is sent twice before the read gives up and leaves the text
    // empty, without failing.
    lose('l');
    EXPECT_TRUE(read_older_tag(record, report).status);
    EXPECT_EQ(tag->commands, ".mhll");
    EXPECT_EQ(record.owner_manifest_text, "");

    // With no simulated tag there is nothing to read, and the error asks for no time on the panel.
    tag.reset();
    const OlderTagRead unsupported = read_older_tag(record, report);
    EXPECT_TRUE(unsupported.status.error_text.contains("not supported"));
    EXPECT_EQ(unsupported.panel_time, std::chrono::seconds::zero());
    // Faults like these are returned in the status alone, unlike the bad scale end above, which is
    // added to `report`.
    EXPECT_TRUE(report.empty());
}

} // namespace
} // namespace zento::test
