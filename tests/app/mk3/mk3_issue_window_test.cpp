/*
 * Drives the issue window of the Mk3 tags against a simulated reader and tag, from opening it to
 * the tag being issued or the issue being refused. A test sets up the tag and the settings, opens
 * the window, works its controls by name and then looks at the mission, the tag and the requests
 * that reached the reader. Dialogs and messages have to be announced before the click that brings
 * them up. A click on Issue leads through the checks of the fields, the summary and the questions
 * on unsaved readings and the pass-code; only then is the tag told to stop logging, so a count of
 * that request shows whether it was touched.
 */
#include "app/mk3/windows/mk3_issue_window.h"

#include "app/core/command_status.h"
#include "app/core/ini_values.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/issuing/windows/summary_window.h"
#include "app/loggers/device_collection.h"
#include "app/reading/windows/read_window.h"
#include "app/store/windows/open_command.h"
#include "controls/mk3_tag/codes.h"
#include "platform/folders.h"
#include "tests/support/loggers/mk3_reader_test.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <functional>

namespace zento::test {
namespace {

using sim::Mk3Tag;

// Starts each test with a tag that logs every 90 seconds and holds ten readings, and with settings
// that carry the factory pass-code. Tests that need another tag change it before open(), since the
// window shows what was read at that moment.
class Mk3IssueWindow : public Mk3ReaderTest {
protected:
    Mk3IssueWindow()
    {
        Software_Settings.tag_passcode = factory_passcode();
        tag.log_since(90, 10);
    }

    /// As the issue command opens it: under the read window, which goes once the tag is read.
    static TAG_COMMAND_STATUS open_under_read_window()
    {
        // The guard unloads the read window however the opening ends, so after a failed read no
        // form is left either.
        const auto unload = qScopeGuard([] { unload_form<frmRead_Tag>(); });
        return open_mk3_issue_window(show_read_window());
    }

    void open()
    {
        open_under_read_window();
        window = find_form<frmIssueVT45xMk3Tag>();
        ASSERT_TRUE(window);
    }

    // The name and the type must fit a child of the window: findChild gives null for anything
    // else, and the result is dereferenced unchecked.
    template <class Widget>
    Widget& field(const char* name)
    {
        return *window->findChild<Widget*>(name);
    }

    void click(const char* name)
    {
        // The user presses Issue once the caption timer has taken the last edit in.
        if (QByteArrayView(name) == "cmdIssue_Tag")
            window->tick_captions();
        field<QAbstractButton>(name).click();
    }

    // Replaces the old text key by key, so the field judges every keystroke; the result can be
    // shorter than the text given.
    void type(const char* name, const QString& text)
    {
        field<QLineEdit>(name).selectAll();
        QTest::keyClicks(&field<QLineEdit>(name), text);
    }

    // Set by open(), which looks the window up anew each time. A test that unloads the window has
    // to call open() again before it uses this pointer.
    frmIssueVT45xMk3Tag* window = nullptr;
};

TEST_F(Mk3IssueWindow, ShowsTheTagsMissionInTheScaleInForce)
{
    Software_Settings.temperature_scale = SCALE_FAHRENHEIT;
    tag.config.high_alarm = 25;
    tag.config.low_alarm_period = 3;
    tag.config.led_rate = 600;
    tag.start.by_level = true;
    // The manifest is split into texts of 64 characters, so position 64 starts the second one and
    // the first stays empty.
    tag.user_manifest.replace(64, 4, "Lyon");
    open();

    // Opening the window must not fetch the log, which is read only when its readings are to be
    // saved.
    EXPECT_EQ(reader.count_of(mk3::DUMP_LOG_USING_ADDRESS), 0);
    EXPECT_EQ(field<QComboBox>("cmbSample_Rate").count(), 84);
    EXPECT_EQ(field<QComboBox>("cmbFactory_Info").currentText(), "Date of first use:  15/06/2026");
    EXPECT_EQ(field<QLineEdit>("txtHigh_Alarm_Point").text(), "77");
    EXPECT_EQ(field<QLineEdit>("txtLevelStartLow").text(), "-22");
    EXPECT_EQ(field<QLabel>("lblRead_Start_Date").text(), "Trigger start");

    const Mission mission = window->mission();
    // The tag's 90 seconds are not among the rates on offer, and 120 is chosen in their place.
    EXPECT_EQ(mission.sample_seconds, 120);
    // The mission is in Celsius whatever scale the fields use: 77°F on the screen is 25 here.
    EXPECT_EQ(mission.high, (Alarm{25, 1}));
    EXPECT_EQ(mission.low.delay, 3);
    EXPECT_EQ(mission.led_seconds, 60);
    EXPECT_TRUE(mission.level_start && !mission.magnetic_start);
    EXPECT_EQ(mission.manifest, QStringList({"", "Lyon"}));
}

TEST_F(Mk3IssueWindow, ShowsEveryDateInTheOneFormOfTheLanguage)
{
    Software_Settings.language_offset = GERMAN;
    QLocale::setDefault(QLocale("de_DE"));
    open();
    const QComboBox& information = field<QComboBox>("cmbFactory_Info");
    // Entries without a year are passed over. The count makes sure that the loop has met dates at
    // all and did not pass for want of them.
    int dates = 0;
    for (int item = 0; item < information.count(); ++item) {
        const QString text = information.itemText(item);
        if (!text.contains(QRegularExpression("\\b20\\d\\d\\b")))
            continue;
        ++dates;
        EXPECT_TRUE(text.contains(QRegularExpression("\\b\\d\\d\\.\\d\\d\\.20\\d\\d\\b"))) << text.toStdString();
    }
    EXPECT_GE(dates, 3) << "made, calibrated and first used";
}

TEST_F(Mk3IssueWindow, OffersTheSetPointsThatTheTagHolds)
{
    // Half degrees have to come through unrounded, both in the fields and in the mission.
    tag.config.high_alarm = 59.5F;
    tag.config.low_alarm = -38.5F;
    tag.config.high_alarm_period = 2;
    open();
    EXPECT_EQ(field<QLineEdit>("txtHigh_Alarm_Point").text() + '|' + field<QLineEdit>("txtLow_Alarm_Point").text(),
              "59.5|-38.5");
    EXPECT_EQ(window->mission().low, (Alarm{-38.5F, 1}));
}

TEST_F(Mk3IssueWindow, NewVt450IsDisabledAndStartsOnlyAtOnce)
{
    // Takes the place of the logging tag that the fixture set up. Its manifest is filled with x,
    // yet the window must offer empty texts.
    tag = Mk3Tag(Mk3Tag::VT450T);
    tag.user_manifest.fill('x');
    open();
    EXPECT_EQ(field<QComboBox>("cmbSample_Rate").count(), 256);
    EXPECT_EQ(field<QComboBox>("cmbSample_Rate").currentText(), "Disabled");
    EXPECT_EQ(field<QLabel>("lblLog_Length").text(), "N/A");
    EXPECT_EQ(field<QLineEdit>("txtOwner_Manifest").text(), "Not Set");
    EXPECT_EQ(window->mission().manifest, QStringList({"", ""}));

    // The choice is taken back at once: the immediate start is checked again and no trigger enters
    // the mission.
    click("optTrigger_Start");
    EXPECT_TRUE(field<QRadioButton>("optImmediate_Start").isChecked());
    EXPECT_FALSE(field<QRadioButton>("optTrigger_Start").isChecked() || window->mission().magnetic_start);
}

TEST_F(Mk3IssueWindow, TriggersFollowOneAnother)
{
    tag.log_since(seconds_per_hour, 1);
    open();
    click("optTrigger_Start");
    click("chkDelayed_Start");
    EXPECT_TRUE(window->mission().magnetic_start);
    // The delayed start keeps its distance from the clock: after five minutes the captions have
    // moved it on, so it is ten minutes ahead again.
    clock.advance(5min);
    window->update_captions();
    EXPECT_EQ(seconds_between(clock.now(), window->mission().delayed_start.value_or(0)), 600);

    // The tag logs once an hour, which is longer than the 600 seconds until the delayed start, so
    // a level start cannot be added to it.
    messages.expect("Sample rate > Delayed Start Period");
    click("chkLevel_Start");
    EXPECT_FALSE(window->mission().level_start);

    // Takes the two triggers away again. Once the last is gone, the window falls back to the
    // immediate start.
    click("chkMagnetic_Start");
    click("chkDelayed_Start");
    EXPECT_TRUE(field<QRadioButton>("optImmediate_Start").isChecked());
    EXPECT_FALSE(window->mission().delayed_start);
}

TEST_F(Mk3IssueWindow, AlarmsAreSetTogetherAndInOrder)
{
    open();
    // The range ends at 60, so the second digit is refused and 8 remains. Setting one alarm also
    // switches the other on, at the low end of the range, -40.
    type("txtHigh_Alarm_Point", "85");
    EXPECT_EQ(window->mission().high, (Alarm{8, 1}));
    EXPECT_EQ(window->mission().low, (Alarm{-40, 1}));

    // Equal limits are refused too, not only reversed ones. After the refusal the high limit is
    // put at the top of the range, 60, which lets the next click get as far as the summary.
    type("txtLow_Alarm_Point", "8");
    messages.expect("must be greater");
    click("cmdIssue_Tag");
    EXPECT_EQ(field<QLineEdit>("txtHigh_Alarm_Point").text(), "60");

    main_window.dialogs.expect<frmIssue_Summary>();
    click("cmdIssue_Tag");

    // One step up from a delay of 1 switches the low alarm off, and the high one goes with it.
    QTest::keyClick(&field<QComboBox>("cmbLow_Alarm_Period"), Qt::Key_Up);
    main_window.dialogs.expect<frmIssue_Summary>();
    click("cmdIssue_Tag");
    EXPECT_EQ(window->mission().high, Alarm{});
    // The summary came up twice but was not accepted, so the tag still logs as before.
    EXPECT_EQ(tag.state, Mk3Tag::Logging);
}

TEST_F(Mk3IssueWindow, AClickStraightAfterTypingIsNotLost)
{
    open();
    auto& issue = field<QPushButton>("cmdIssue_Tag");
    field<QLineEdit>("txtHigh_Alarm_Point").setFocus();
    type("txtHigh_Alarm_Point", "12");
    // The button is locked from the keystroke until the queued work has taken the text in. That
    // must happen with the next round of events and not with the caption timer, or a quick click
    // would land on a disabled button.
    EXPECT_FALSE(issue.isEnabled()) << "while the edit is being taken in";
    QCoreApplication::processEvents();
    ASSERT_TRUE(issue.isEnabled()) << "before the next tick of the captions";
    main_window.dialogs.expect<frmIssue_Summary>();
    QTest::mouseClick(&issue, Qt::LeftButton);
    EXPECT_EQ(window->mission().high, (Alarm{12, 1}));
}

TEST_F(Mk3IssueWindow, PastedTemperaturesAreHeldToTheTagsRange)
{
    Software_Settings.temperature_scale = SCALE_FAHRENHEIT;
    open();
    click("optTrigger_Start");
    for (const auto& [name, pasted, corrected] :
         {std::tuple("txtHigh_Alarm_Point", "555", "140"), {"txtLevelStartLow", "-1e30", "-40"}}) {
        field<QLineEdit>(name).selectAll();
        // Inserted in one piece as a paste is, because typed keys would be stopped at the range
        // one by one.
        field<QLineEdit>(name).insert(pasted);
        messages.expect("-40 ~ 140°F");
        click("cmdIssue_Tag");
        EXPECT_EQ(field<QLineEdit>(name).text(), pasted) << "what was pasted stays, to be put right";
        EXPECT_TRUE(field<QLineEdit>(name).hasFocus());
        // The first field has to be valid before the second is tried, or its message would come up
        // again in the next round.
        field<QLineEdit>(name).setText(corrected);
    }
}

TEST_F(Mk3IssueWindow, MissingRateOrLevelIsRefusedBeforeTheTagIsTouched)
{
    // A rate of one day is not in this tag's list, so the window opens without a chosen rate.
    tag.log_since(seconds_per_day, 1);
    open();
    // Opening has read the tag already; from here on, any request would come from the click on
    // Issue.
    reader.requests.clear();
    click("optTrigger_Start");
    field<QLineEdit>("txtLevelStartHigh").setText("-");
    // One click reports both faults, the level first and then the rate.
    messages.expect("must be a number");
    messages.expect("sample rate");
    click("cmdIssue_Tag");
    EXPECT_TRUE(reader.requests.empty());
    EXPECT_TRUE(window->is_loaded());
}

TEST_F(Mk3IssueWindow, FailedIssueIsShownOnceAndClosesTheWindow)
{
    open();
    // Only the writing of the configuration fails, so the issue gets past the summary and the
    // question on the readings first. The error must then come up once, and the window must not
    // stay open.
    refuse(mk3::SET_CONFIG_DATA);
    main_window.dialogs.expect<frmIssue_Summary>([](frmIssue_Summary& summary) { summary.accept(); });
    messages.expect("holds 10 readings", Answer::No);
    messages.expect("[set CONFIG]");
    click("cmdIssue_Tag");
    EXPECT_TRUE(loaded_forms().isEmpty());
}

TEST_F(Mk3IssueWindow, ReadingsThatNoFileHoldsAreSavedFirstOrKeptWhenTheUserSaysSo)
{
    open();
    const auto accept = [](frmIssue_Summary& summary) { summary.accept(); };
    main_window.dialogs.expect<frmIssue_Summary>(accept);
    // Cancel gives up the issue: the window stays and the tag logs on.
    messages.expect("holds 10 readings that are in no logger file yet", Answer::Cancel);
    click("cmdIssue_Tag");
    EXPECT_TRUE(window->is_loaded());
    EXPECT_EQ(reader.count_of(mk3::STOP_LOGGING_WITH_PASSCODE), 0);

    // A save that fails leaves the tag as it was.
    main_window.dialogs.expect<frmIssue_Summary>(accept);
    messages.expect("holds 10 readings", Answer::Yes);
    messages.expect("Path not found");
    messages.expect("The readings were not saved, so the logger has not been issued.");
    click("cmdIssue_Tag");
    EXPECT_TRUE(window->is_loaded());
    EXPECT_EQ(reader.count_of(mk3::STOP_LOGGING_WITH_PASSCODE), 0);

    // The save failed because this folder did not exist. With the folder there, the same click
    // goes through, and the single stop request counted below belongs to this third attempt.
    ASSERT_TRUE(QDir().mkpath(Software_Settings.logger_file_folder));
    main_window.dialogs.expect<frmIssue_Summary>(accept);
    messages.expect("holds 10 readings", Answer::Yes);
    messages.expect("Data Saved");
    messages.expect("Logger issued");
    click("cmdIssue_Tag");
    EXPECT_EQ(reader.count_of(mk3::STOP_LOGGING_WITH_PASSCODE), 1);

    const QFileInfoList files = QDir(Software_Settings.logger_file_folder).entryInfoList({"*MK3_*.SDB"});
    ASSERT_EQ(files.size(), 1);
    // The file is opened again to prove that the readings are in it, and not only that a file was
    // made.
    ASSERT_TRUE(Open_Tag_File(files[0].filePath(), 1));
    EXPECT_EQ(Device_Readings[0].reading_dates.size(), 10U);
}

TEST_F(Mk3IssueWindow, ReadingsTakenWhileTheWindowIsOpenAreCountedToo)
{
    // The title of a download opened before belongs to that download, not to the one saved here.
    shown_download().graph_title = "Batch 42";
    tag.log_since(90, 0);
    open();
    // 1810 seconds at one reading every 90 make 20. The tag held none when the window opened, so
    // the number has to be worked out anew when Issue is pressed.
    clock.advance(30min + 10s);
    ASSERT_TRUE(QDir().mkpath(Software_Settings.logger_file_folder));
    main_window.dialogs.expect<frmIssue_Summary>([](frmIssue_Summary& summary) { summary.accept(); });
    messages.expect("holds 20 readings that are in no logger file yet", Answer::Yes);
    messages.expect("Data Saved");
    messages.expect("Logger issued");
    click("cmdIssue_Tag");

    const QFileInfoList files = QDir(Software_Settings.logger_file_folder).entryInfoList({"*MK3_*.SDB"});
    ASSERT_EQ(files.size(), 1);
    ASSERT_TRUE(Open_Tag_File(files[0].filePath(), 1));
    EXPECT_EQ(Device_Readings[0].reading_dates.size(), 20U);
    EXPECT_EQ(shown_download().graph_title, "");
}

TEST_F(Mk3IssueWindow, ASingleReadingIsErasedOnlyWhenTheUserSaysSo)
{
    tag.log_since(90, 1);
    open();
    const auto accept = [](frmIssue_Summary& summary) { summary.accept(); };
    main_window.dialogs.expect<frmIssue_Summary>(accept);
    // A single reading is not offered for saving: the question is only whether to go on. No keeps
    // it on the tag, and Yes erases it without the log being fetched, as the last count shows.
    messages.expect("holds a reading that is in no logger file yet", Answer::No);
    click("cmdIssue_Tag");
    EXPECT_TRUE(window->is_loaded());
    EXPECT_EQ(reader.count_of(mk3::STOP_LOGGING_WITH_PASSCODE), 0);

    main_window.dialogs.expect<frmIssue_Summary>(accept);
    messages.expect("Issue the logger all the same?", Answer::Yes);
    messages.expect("Logger issued");
    click("cmdIssue_Tag");
    EXPECT_EQ(reader.count_of(mk3::STOP_LOGGING_WITH_PASSCODE), 1);
    EXPECT_EQ(reader.count_of(mk3::DUMP_LOG_USING_ADDRESS), 0);
}

TEST_F(Mk3IssueWindow, APasscodeEnteredAgainStandsInForOneKeptUnderALostKey)
{
    // Without readings on the tag, no question about them comes between the summary and the
    // pass-code.
    tag.log_since(90, 0);
    tag.passcode = 4711;
    remember_tag_passcode(tag_passcode_key(TYPE_VT451_MK3, QString::number(tag.made)), 4711);
    // The order matters: the pass-code remembered for this tag was encrypted with the key removed
    // here, while the one saved next gets a key that can still be read. The issue has to pass over
    // the first and use the second.
    ASSERT_TRUE(QFile::remove(config_folder() + "/secret.key"));
    ASSERT_TRUE(Save_Config(4711));
    ASSERT_TRUE(Load_Config());
    open();

    main_window.dialogs.expect<frmIssue_Summary>([](frmIssue_Summary& summary) { summary.accept(); });
    messages.expect("Logger issued");
    click("cmdIssue_Tag");
    EXPECT_EQ(reader.count_of(mk3::STOP_LOGGING_WITH_PASSCODE), 1);
    EXPECT_EQ(tag.passcode, 4711);
}

TEST_F(Mk3IssueWindow, APasscodeThatCannotBeReadIsPointedOutBeforeTheFactoryOneStandsIn)
{
    tag.log_since(90, 0);
    ASSERT_TRUE(Save_Config(4711));
    // Here the key goes after the save, so the stored pass-code itself can no longer be read when
    // the settings are loaded.
    ASSERT_TRUE(QFile::remove(config_folder() + "/secret.key"));
    ASSERT_TRUE(Load_Config());
    open();

    const auto accept = [](frmIssue_Summary& summary) { summary.accept(); };
    main_window.dialogs.expect<frmIssue_Summary>(accept);
    messages.expect("the key file that encrypts it is missing", Answer::No);
    // With No the factory pass-code is not tried, and the tag gets no request to stop.
    click("cmdIssue_Tag");
    EXPECT_TRUE(window->is_loaded());
    EXPECT_EQ(reader.count_of(mk3::STOP_LOGGING_WITH_PASSCODE), 0);

    main_window.dialogs.expect<frmIssue_Summary>(accept);
    messages.expect("Issue the logger with the factory pass-code now?", Answer::Yes);
    messages.expect("Logger issued");
    click("cmdIssue_Tag");
    EXPECT_EQ(reader.count_of(mk3::STOP_LOGGING_WITH_PASSCODE), 1);
}

TEST_F(Mk3IssueWindow, TheQuestionBeforeTheFactoryPasscodeStandsInBlamesTheKeyOnlyWhereItIsToBlame)
{
    // Each case names words that the question must hold and words that it must not; the two cases
    // use each other's, so that one cause cannot be reported as the other.
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* told;
        const char* not_told;
    };
    const Case cases[] = {
        {"a plain number written over the pass-code",
         [] { ASSERT_TRUE(Write_Ini_String(Main_Ini_File(), "MAIN_CONFIG", "PASSCODE", "13572468")); },
         "is a number that Zento has not encrypted", "missing or has been replaced"},
        {"another key file in place of the one that encrypted it",
         [] { write_file(config_folder() + "/secret.key", QByteArray(32, '\x5a'), FileAccess::OwnerOnly); },
         "missing or has been replaced", "is a number that Zento has not encrypted"},
    };
    for (const Case& spoilt : cases) {
        SCOPED_TRACE(spoilt.name);
        tag.log_since(90, 0);
        // Stores a readable pass-code again, which undoes what the round before has spoilt.
        ASSERT_TRUE(Save_Config(4711));
        spoilt.spoil();
        ASSERT_TRUE(Load_Config());
        open();

        main_window.dialogs.expect<frmIssue_Summary>([](frmIssue_Summary& summary) { summary.accept(); });
        messages.expect(spoilt.told, Answer::No);
        click("cmdIssue_Tag");
        EXPECT_FALSE(messages.shown.back().text.contains(spoilt.not_told));
        EXPECT_TRUE(messages.shown.back().text.contains("Issue the logger with the factory pass-code now?"));
        EXPECT_EQ(reader.count_of(mk3::STOP_LOGGING_WITH_PASSCODE), 0);
        // The answer No leaves the window open, and the next round needs one that is opened after
        // its own change to the settings.
        unload_form<frmIssueVT45xMk3Tag>();
    }
}

TEST_F(Mk3IssueWindow, ADelayedStartThatComesTooCloseDuringTheSummaryIsRefused)
{
    tag.log_since(90, 0);
    open();
    click("optTrigger_Start");
    click("chkDelayed_Start");
    clock.advance(7min + 50s);
    // The start is ten minutes ahead, so 130 seconds remain when the summary opens, still enough.
    // The 20 seconds spent in it leave 110, too few, which only a second check after the summary
    // can notice.
    main_window.dialogs.expect<frmIssue_Summary>([this](frmIssue_Summary& summary) {
        clock.advance(20s);
        summary.accept();
    });
    // The tag has gone on logging meanwhile.
    messages.expect("holds 5 readings that are in no logger file yet", Answer::No);
    // This check comes after the question on the readings but before the tag is stopped, so the
    // tag keeps its old mission.
    messages.expect("Delayed start period is to small.");
    // No tick comes between, which would move the start on.
    window->Enable_Issue_Buttons(true);
    field<QAbstractButton>("cmdIssue_Tag").click();
    EXPECT_TRUE(window->is_loaded());
    EXPECT_EQ(reader.count_of(mk3::STOP_LOGGING_WITH_PASSCODE), 0);
}

TEST_F(Mk3IssueWindow, FailedReadOpensNoWindow)
{
    refuse(mk3::READ_CONFIG_DATA);
    // The read is tried three times before it is given up. The text comes back in the status
    // instead of in a message of its own, and the reader's port stays open for the next command.
    EXPECT_EQ(open_under_read_window().error_text,
              "Tag message time out.\n\nThe logger could not be read:\n\nAccess Denied (3) (3 times)");
    EXPECT_TRUE(loaded_forms().isEmpty());
    EXPECT_TRUE(Is_Reader_Port_Open());
}

} // namespace
} // namespace zento::test
