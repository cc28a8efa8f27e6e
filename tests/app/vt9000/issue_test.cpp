/*
 * Fills in the configuration window, issues a simulated logger from it, and compares what the
 * logger then holds, which requests it received and which user settings were written.
 * Vt9000Issuing carries the shared tools, and Vt9000RoundTrip adds a full mission that is issued,
 * read back and issued again. Boxes are scripted in the order in which they must appear, ahead of
 * the click that raises them. Fault plans and the tamper hook make single replies or states go
 * wrong, and an empty writes() then proves that the logger was left as it was.
 */
#include "app/core/settings.h"
#include "app/core/windows/password_window.h"
#include "app/loggers/device_collection.h"
#include "app/store/windows/open_command.h"
#include "app/vt9000/windows/hosted_control.h"
#include "controls/vt9000/command_codes.h"
#include "platform/folders.h"
#include "platform/secrets.h"
#include "platform/user_settings.h"
#include "tests/app/vt9000/configure_test.h"

#include <QDir>
#include <QPlainTextEdit>

namespace zento::test {
namespace {

using namespace vt9000;
using Recorder = sim::Vt9000Recorder;

class Vt9000Issuing : public ConfigureTest {
protected:
    void unlock_calibration()
    {
        // The handler has to be in place before the click, which is what raises the dialog. The
        // password is accepted as it stands, with nothing typed.
        dialogs.expect<frmSoftware_Password>([](frmSoftware_Password& password) { password.accept(); });
        click("cmdInput_Trim_Security");
    }

    /// The codes of the requests that change something.
    std::vector<int> writes() const
    {
        // A command that changes the logger has to be in this list, or writes() stays empty
        // although it was sent. Order and repeats are kept, so the result can be compared as a
        // sequence.
        static const QList<int> codes{
            cSTOP_LOGGING, cSET_OWNER_MANIFEST_TEXT, cSET_SCALED_UNITS, cSET_CHANNEL_SETUP, cSET_LOG_PARAMETERS_MK2,
            cSET_USER_CAL, cSET_USER_MANIFEST_TEXT,  cSET_BATTERY_DATE, cSTART_LOGGING,     cCHANGE_MODE};
        std::vector<int> sent = logger.request_codes();
        std::erase_if(sent, [](int code) { return !codes.contains(code); });
        return sent;
    }

    // Reads through the control and not from the simulator's memory, so the call adds a request of
    // its own to the logger's record. writes() leaves that one out.
    LOG_PARAMETERS_MK2 stored_parameters(const QString& serial)
    {
        LOG_PARAMETERS_MK2 parameters;
        EXPECT_THAT(ctlVT90001().Command_READ_LOG_PARAMETERS(serial, parameters), Succeeds());
        return parameters;
    }
};

// What one run of the round trip varies. The scale decides what a typed level means, and the
// language which decimal separator is typed and shown.
struct Surroundings {
    int revision;
    TemperatureScale scale;
    QLocale::Language language;
};

class Vt9000RoundTrip : public Vt9000Issuing, public testing::WithParamInterface<Surroundings> {
protected:
    // Takes the separator from the default locale at the time of the call, so QLocale::setDefault
    // must come first. In German "12.5" becomes "12,5"; every point in the text is replaced, which
    // also suits a whole joined row.
    static QString local(QString number) { return number.replace('.', QLocale().decimalPoint()); }

    void fill_in_a_mission()
    {
        enter("txtLocation", "oven 2");
        channel(3).set_Descriptor("spare"); // Left empty, it would read back as "CH3".
        list("cboSampleRate").setCurrentText("8 Hours");
        list("cboLogType").setCurrentText("Maximum");
        click("chkMagneticStart");
        // These four channels share the memory, which is where the 4 in the expected log size
        // comes from.
        for (const int number : {1, 5, 6, 9})
            channel(number).set_Channel_Enabled(true);
        list("cboInputType", 5).setCurrentText("T/C");
        list("cboLin", 5).setCurrentText("T");
        list("cboInputType", 6).setCurrentText("4 to 20mA");
        click("chkScaling", 6);
        enter("txtEngHi", local("12.5"), 6);
        click("chkScaling", 9);
        enter("txtScaleUnitString", "rpm", 9);
        // Levels come after the input types and the scaling, so that each is entered in the units
        // its row ends up with: 6.25 on channel 6 is a scaled value and not a current.
        for (const auto& [number, level] : {std::pair(1, "121.3"), {5, "249.8"}, {6, "6.25"}}) {
            click("chkEnableAlarms", number);
            enter("txtAlarmHi", local(level), number);
            list("cboAlarmPeriod", number).setCurrentText("12");
        }
        // Else it keeps the level that its row had as a temperature input, which may lie above the high one.
        enter("txtAlarmLo", local("0.5"), 6);
        field<QPlainTextEdit>("txtUser_Manifest").setPlainText("Load 7\nLine 2");
        unlock_calibration();
        // The calibration fields count from 0, so number 4 belongs to channel 5.
        enter("txtUSER_CAL_GAIN4", local("1.012345"));
        enter("txtUSER_CAL_OFFSET4", local("-0.25"));
    }
};

TEST_P(Vt9000RoundTrip, WhatIsIssuedReadsBackAndIsIssuedAgainUnchanged)
{
    const auto [revision, scale, language] = GetParam();
    Software_Settings.temperature_scale = scale;
    QLocale::setDefault(QLocale(language));
    // The fixture's own logger makes way for one of the revision under test.
    logger.unplug();
    sim::Vt9000Logger unit("QM100002", revision);

    ASSERT_TRUE(configure());
    fill_in_a_mission();
    issue([this] {
        // Declining here leaves the owner unnamed, which is why the owner reads back as "Not Set"
        // further down.
        messages.expect("first time", Answer::No);
        messages.expect("Logger issued");
    });
    EXPECT_FALSE(window->is_loaded());
    EXPECT_EQ(unit.recorder.state, Recorder::Logging);

    CHANNEL_SETUP setup;
    ASSERT_THAT(ctlVT90001().Command_READ_CHANNEL_SETUP(unit.serial(), setup), Succeeds());
    // The logger holds the level in Celsius: 249.8 °F is (249.8 - 32) / 1.8 = 121 °C, while on the
    // Celsius scale 249.8 is stored as typed, within rounding.
    EXPECT_NEAR(setup.UNIV_1_ALARM_HI, scale == SCALE_FAHRENHEIT ? 121 : 249.8, 0.03);
    // On channel 6 the top of the scale, 12.5, stands for 20 mA. With 0 at 4 mA, 6.25 lies half
    // way: 4 + 16 / 2 = 12 mA.
    EXPECT_NEAR(setup.UNIV_2_ALARM_HI, 12, 0.001);
    EXPECT_EQ(setup.UNIV_1_LIN, TC_T);
    // The field is one less than the number of readings: 129000 / 4 = 32250, stored as 32249.
    EXPECT_EQ(stored_parameters(unit.serial()).LOG_SIZE_IN_READINGS + 1, 129000 / 4);

    // Compares the stored bytes and not the displayed texts, so that a level which drifts by
    // rounding between logger, window and logger is noticed even where it still looks the same.
    const auto blocks = [&] {
        return QList{unit.recorder.setup, unit.recorder.parameters, unit.recorder.units, unit.unit.user_calibration,
                     unit.unit.user_manifest};
    };
    const QList<QByteArray> first = blocks();
    ASSERT_TRUE(configure());
    // The window has been opened afresh, so these texts come from the logger. The location returns
    // in capitals.
    EXPECT_EQ((QStringList{text("txtLocation"), list("cboStoreRate").currentText(), text("txtAlarmHi", 1),
                           text("txtAlarmHi", 5), list("cboAlarmPeriod", 5).currentText(), text("txtEngHi", 6),
                           text("txtScaleUnitString", 9), text("lblOwnerName")}
                   .join('|')),
              local("OVEN 2|1 Day|121.3|249.8|12|12.5|rpm|Not Set"));
    EXPECT_TRUE(field<QAbstractButton>("optLogSize0").isChecked());
    issue();
    EXPECT_EQ(blocks(), first);
}

// The four rows pair both scales with both languages, each on a different revision.
INSTANTIATE_TEST_SUITE_P(Each, Vt9000RoundTrip,
                         testing::Values(Surroundings{7, SCALE_CELSIUS, QLocale::English},
                                         Surroundings{17, SCALE_FAHRENHEIT, QLocale::German},
                                         Surroundings{18, SCALE_FAHRENHEIT, QLocale::English},
                                         Surroundings{24, SCALE_CELSIUS, QLocale::German}));

TEST_F(Vt9000Issuing, AFirstIssueAsksForTheOwnerAndThePasscodeThatTheLoggerKeeps)
{
    Software_Settings.prompt_for_passcode = true;
    Software_Settings.tag_passcode = 4711;
    configure();
    messages.expect("battery been replaced", Answer::Yes);
    // Dates are read day first: 01/02/2026 is stored as 1 February. The 1999 date is turned down
    // and the question is put again.
    messages.expect_input("battery was fitted", "01/02/1999");
    messages.expect("not a valid");
    messages.expect_input("battery was fitted", "01/02/2026");
    messages.expect("will be stored");
    click("lblBatteryDate");

    issue([this] {
        messages.expect("first time", Answer::Yes);
        messages.expect_input("owner's name", " Dairy ");
        messages.expect("\"Dairy\"", Answer::Yes);
        messages.expect("Keep the pass-code", Answer::No);
        messages.expect_input("Enter a pass-code", "0.5");
        messages.expect("between 1 and");
        // A fraction is cut off, not rounded: 12.7 counts as 12, so the repeat 13 does not match
        // and both questions return, while 12 matches. By the same rule 0.5 would be 0, below the
        // lowest pass-code of 1.
        for (const char* repeated : {"13", "12"}) {
            messages.expect_input("Enter a pass-code", "12.7");
            messages.expect_input("again", repeated);
        }
        messages.expect("Logger issued");
    });
    EXPECT_TRUE(messages.text_requests.back().masked);
    EXPECT_EQ(unprotect(user_setting("CONFIG", "PASSCODE")), "12");
    EXPECT_EQ(logger.unit.passcode, 12U);
    // The pass-code is also kept under the logger's serial number, in protected form. The later
    // issue relies on this entry, since the configuration's own may change in between.
    const QString kept = user_setting("VT9000_PASSCODES", logger.serial());
    EXPECT_TRUE(is_protected(kept));
    EXPECT_EQ(unprotect(kept), "12");
    EXPECT_EQ(logger.unit.owner_manifest.trimmed(), "Dairy");
    EXPECT_EQ(date_of(logger.unit.battery_date), QDate(2026, 2, 1));
    // The order matters as much as the content: logging is stopped before the first block is
    // written and started after the last. The battery date is among them because one was entered
    // above.
    EXPECT_THAT(writes(), testing::ElementsAre(cSTOP_LOGGING, cSET_OWNER_MANIFEST_TEXT, cSET_SCALED_UNITS,
                                               cSET_CHANNEL_SETUP, cSET_LOG_PARAMETERS_MK2, cSET_USER_CAL,
                                               cSET_USER_MANIFEST_TEXT, cSET_BATTERY_DATE, cSTART_LOGGING));

    // Stopped and started again with its own pass-code, while the configuration keeps another.
    configure();
    issue();
    EXPECT_EQ(logger.unit.passcode, 12U);
    EXPECT_EQ(logger.recorder.state, Recorder::Logging);
    EXPECT_EQ(unprotect(user_setting("CONFIG", "PASSCODE")), "0");
}

TEST_F(Vt9000Issuing, ALoggerThatRefusesItsKeptPasscodeIsTriedWithTheConfigurationsAndKeepsThat)
{
    Software_Settings.tag_passcode = 4711;
    // Issued since on another computer, with the pass-code that this configuration holds too.
    for (const bool logging : {true, false}) {
        SCOPED_TRACE(logging ? "logging" : "stopped");
        logger.run_mission({}, 5);
        if (!logging)
            logger.recorder.state = Recorder::Monitor;
        // Set after run_mission, so that the logger holds 4711 while the entry kept for its serial
        // number is put to 12 below. That entry is written anew in each round, because the first
        // round ends by replacing it with 4711.
        logger.unit.passcode = 4711;
        configure();
        ASSERT_TRUE(set_user_setting("VT9000_PASSCODES", logger.serial(), protect("12")));
        issue();
        EXPECT_EQ(logger.recorder.state, Recorder::Logging);
        EXPECT_EQ(logger.unit.passcode, 4711U);
        EXPECT_EQ(unprotect(user_setting("VT9000_PASSCODES", logger.serial())), "4711");
    }
}

TEST_F(Vt9000Issuing, APasscodeThatCannotBeKeptIsToldBeforeTheIssueIsConfirmed)
{
    configure();
    // Where the user's settings go stands a folder, so that nothing can be written there.
    const QString settings = config_folder() + "/user.ini";
    // The result is not checked, since the file need not exist yet. If one does, it has to go,
    // because mkpath cannot make a folder where a file of that name stands.
    QFile::remove(settings);
    ASSERT_TRUE(QDir().mkpath(settings));
    issue([this] {
        messages.expect("first time", Answer::No);
        messages.expect("could not keep the pass-code");
        messages.expect("Logger issued");
    });
    EXPECT_EQ(logger.recorder.state, Recorder::Logging);
}

TEST_F(Vt9000Issuing, ADelayedStartCountsFromTheSendingAndDisabledLoggingNaps)
{
    logger.run_mission({}, 5);
    configure();
    click("chkEnable_Delayed_Start");
    enter("txtLogSizeCustom", "100");
    issue();
    // What is stored is the delay still left when the parameters are sent, hence about 597 and not
    // a round 600.
    EXPECT_NEAR(stored_parameters(logger.serial()).DELAYED_START, 597, 2);
    // The entry of 100 is not taken as typed: the logger ends up with room for 600 readings,
    // stored as 599.
    EXPECT_EQ(stored_parameters(logger.serial()).LOG_SIZE_IN_READINGS + 1, 600);
    EXPECT_THAT(writes(), testing::Not(testing::Contains(cSET_BATTERY_DATE)));

    configure();
    // With sampling disabled the issue still goes through, but it ends in the nap state and is
    // told in other words than "Logger issued".
    list("cboSampleRate").setCurrentText("Disabled");
    issue("is disabled");
    EXPECT_EQ(logger.recorder.state, Recorder::Nap);
    configure();
    EXPECT_EQ(text("lblEndTime"), "Disabled");
}

TEST_F(Vt9000Issuing, ABadEntryOrPasscodeLeavesTheMissionRunning)
{
    logger.run_mission({}, 5);
    // Neither the configuration nor the settings hold this pass-code in the test, so once the
    // entries are in order the logger itself turns the issue down.
    logger.unit.passcode = 999;
    configure();
    logger.requests.clear();
    // An entry that will not do is named alone, before the logger is asked what it holds or offered a download.
    const auto refused_with = [this](const char* reason) {
        messages.expect(reason);
        click("cmdIssue");
    };

    unlock_calibration();
    enter("txtUSER_CAL_OFFSET8", "-");
    refused_with("Channel 9: the gain");
    enter("txtUSER_CAL_OFFSET8", "-5.1");
    refused_with("offset a number from -5 to 5");
    // The limits 0.95 and 1.05 are themselves allowed, so channels 1 and 2 are passed over. The
    // -5.1 of channel 9 still stands, but channel 3 is the one named, as it comes first.
    enter("txtUSER_CAL_GAIN0", "0.95");
    enter("txtUSER_CAL_GAIN1", "1.05");
    enter("txtUSER_CAL_GAIN2", "1.2");
    refused_with("Channel 3: the gain must be a number from 0.95 to 1.05");
    // Clears the bad gains and offsets, which would otherwise be named again in place of the next
    // fault.
    click("cmdResetUserCalibration");
    click("chkChanEnabled", 1);
    refused_with("At least one channel");
    click("chkEnable_Delayed_Start");
    field<QLineEdit>("txtDelayedStart").setText("soon");
    refused_with("not a valid date");
    EXPECT_EQ(text("txtDelayedStart"), "soon") << "kept, to be put right";
    EXPECT_TRUE(writes().empty());
    click("chkEnable_Delayed_Start");

    issue("refused the pass-code");
    EXPECT_EQ(logger.recorder.state, Recorder::Logging);
    // A failed issue must give the window back to the user: enabled, and with its update timer
    // running.
    EXPECT_TRUE(window->isEnabled() && field<QTimer>("tmrUpdate").isActive());
}

TEST_F(Vt9000Issuing, LevelsThatTheLoggerCannotTakeAsChosenAreRefusedOrConfirmedBeforeItIsStopped)
{
    logger.run_mission({}, 5);
    configure();
    logger.requests.clear();
    click("chkEnableAlarms", 1);
    enter("txtAlarmLo", "10", 1);
    enter("txtAlarmHi", "5", 1);
    messages.expect("Channel 1: the high alarm must lie above the low alarm.");
    click("cmdIssue");
    EXPECT_TRUE(writes().empty());

    enter("txtAlarmHi", "30", 1);
    click("chkChanEnabled", 5);
    // This input reaches no higher than 260 °C, so 300 can be stored only as 260. The user is
    // asked about that before anything is sent: No sends nothing, Yes stores the lower level.
    list("cboInputType", 5).setCurrentText("RTD (LO)");
    click("chkEnableAlarms", 5);
    enter("txtAlarmHi", "300", 5);
    const QString beyond = "Channel 5, high alarm: 300 \u00B0C \u2192 260 \u00B0C";
    messages.expect(beyond, Answer::No);
    click("cmdIssue");
    EXPECT_TRUE(writes().empty());

    messages.expect(beyond, Answer::Yes);
    issue();
    CHANNEL_SETUP setup;
    ASSERT_THAT(ctlVT90001().Command_READ_CHANNEL_SETUP(logger.serial(), setup), Succeeds());
    EXPECT_NEAR(setup.UNIV_1_ALARM_HI, 260, 0.01);
}

TEST_F(Vt9000Issuing, ADelayedStartThatHasPassedIsRefusedAtTheIssue)
{
    logger.run_mission({}, 5);
    configure();
    click("chkEnable_Delayed_Start");
    // The start was acceptable when it was chosen. Ten minutes later it no longer lies a minute
    // ahead, so the check has to be made again at the issue.
    clock.advance(10min);
    logger.requests.clear();
    messages.expect("at least one minute");
    click("cmdIssue");
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(logger.recorder.state, Recorder::Logging);
}

TEST_F(Vt9000Issuing, ReadingsThatNoFileHoldsAreSavedFirstOrKeptWhenTheUserSaysSo)
{
    logger.run_mission({}, 5);
    configure();
    logger.requests.clear();
    messages.expect("holds 5 readings that are in no logger file yet", Answer::Cancel);
    click("cmdIssue");
    EXPECT_TRUE(writes().empty());
    EXPECT_TRUE(window->is_loaded());

    // A download cut short issues nothing.
    logger.set_fault_plan([&](int, QByteArray& reply) {
        // The last request on record is the one being answered. Its reply is cut in half but still
        // delivered, so the download fails on short data and not on silence. Both dump commands
        // are covered, whichever the download uses.
        const int code = logger.requests.back().code;
        if (code == cDUMP_LOG || code == cDUMP_LOG_USING_ADDRESS)
            reply.truncate(reply.size() / 2);
        return sim::Fault::None;
    });
    messages.expect("holds 5 readings", Answer::Yes);
    messages.expect("could not be downloaded");
    messages.expect("The readings were not saved, so the logger has not been issued.");
    click("cmdIssue");
    logger.set_fault_plan({});
    EXPECT_TRUE(writes().empty());
    EXPECT_TRUE(window->is_loaded());

    // The readings are saved to this folder, so it has to exist before the attempt that is meant
    // to succeed.
    ASSERT_TRUE(QDir().mkpath(Software_Settings.logger_file_folder));
    messages.expect("holds 5 readings", Answer::Yes);
    messages.expect("Data Saved");
    messages.expect("Logger issued");
    click("cmdIssue");
    EXPECT_FALSE(window->is_loaded());
    EXPECT_EQ(logger.recorder.state, Recorder::Logging);

    const QFileInfoList files = QDir(Software_Settings.logger_file_folder).entryInfoList({"*.SDB"});
    // Exactly one file: the download that was cut short left none behind.
    ASSERT_EQ(files.size(), 1);
    ASSERT_TRUE(Open_Tag_File(files[0].filePath(), 1));
    EXPECT_EQ(Device_Readings[0].reading_dates.size(), 5U);
}

TEST_F(Vt9000Issuing, AReadingThatMayBeInNoFileIsNeverErasedWithoutAQuestion)
{
    logger.run_mission({}, 1);
    configure();
    logger.requests.clear();
    messages.expect("holds a reading that is in no logger file yet", Answer::No);
    click("cmdIssue");
    EXPECT_TRUE(writes().empty());

    // When the logger cannot say what it holds, nothing is issued.
    logger.set_fault_plan([&](int, QByteArray&) {
        return logger.requests.back().code == cTHIS_LOG_INFO ? sim::Fault::Drop : sim::Fault::None;
    });
    messages.expect("did not answer. (19)");
    click("cmdIssue");
    EXPECT_TRUE(writes().empty());
    EXPECT_TRUE(window->is_loaded());

    logger.set_fault_plan({});
    // For a single reading Yes leads straight to the issue, with no "Data Saved" in between,
    // whereas for the five readings above Yes saved them first.
    messages.expect("Issue the logger all the same?", Answer::Yes);
    messages.expect("Logger issued");
    click("cmdIssue");
    EXPECT_FALSE(window->is_loaded());
    EXPECT_EQ(logger.recorder.state, Recorder::Logging);
}

TEST_F(Vt9000Issuing, WhatStoppedAnIssueIsToldInWordsOnceItHasFailed)
{
    logger.run_mission({}, 5);
    configure();
    // A damaged reply opens no box while the logger waits; it is told with the failure that followed.
    logger.set_fault_plan([&](int, QByteArray&) {
        // The damage strikes in mid-sequence, after the logger has been stopped, and the one box
        // expected holds both the failure and its cause.
        return logger.requests.back().code == cSET_CHANNEL_SETUP ? sim::Fault::Corrupt : sim::Fault::None;
    });
    issue("The logger was not issued. Check the settings and the connection, and try again.\n\n"
          "A reply arrived damaged. (25)");

    logger.set_fault_plan({});
    logger.unplug();
    messages.expect("The logger was not issued. Check the settings and the connection, and try again.\n\n"
                    "The logger is no longer connected. (2)");
    click("cmdIssue");
    EXPECT_TRUE(window->is_loaded());
}

TEST_F(Vt9000Issuing, AFailureAtAnyCommandEndsTheSequence)
{
    logger.run_mission({}, 5);
    configure();
    for (const int failing :
         {cREAD_RTC, cSOFTWARE_VERSION, cSTOP_LOGGING, cTHIS_LOG_INFO, cSET_SCALED_UNITS, cSET_CHANNEL_SETUP,
          cSET_LOG_PARAMETERS_MK2, cSET_USER_CAL, cSET_USER_MANIFEST_TEXT, cSTART_LOGGING}) {
        SCOPED_TRACE(failing);
        logger.requests.clear();
        // The look at what the logger holds, before the sequence, is let through.
        int looks = failing == cTHIS_LOG_INFO ? 1 : 0;
        logger.set_fault_plan([&](int, QByteArray&) {
            // looks counts down only on the failing command. For cTHIS_LOG_INFO it starts at 1:
            // the first request passes (1 <= 0 is false) and the second is dropped (0 <= 0). For
            // the others it starts at 0, so the first is dropped already, and so are all repeats.
            return logger.requests.back().code == failing && looks-- <= 0 ? sim::Fault::Drop : sim::Fault::None;
        });
        issue("did not answer. (19)");
        std::vector<int> codes = logger.request_codes();
        // The sequence begins with the clock, after a look at what the logger holds.
        codes.erase(codes.begin(), std::ranges::find(codes, cREAD_RTC));
        // After the first failing request nothing but the same command may follow. A tail of
        // cSET_USER_CAL, cSET_USER_CAL passes as a repeated attempt; a cSTART_LOGGING behind it
        // would not.
        EXPECT_TRUE(std::all_of(std::ranges::find(codes, failing), codes.end(), [&](int c) { return c == failing; }));
    }

    // The plan refers to variables of the loop, so it is taken out before the logger is used
    // again.
    logger.set_fault_plan({});
    const auto stays_in = [this](Recorder::State state) {
        // Replies arrive as usual, but the state is forced back at each frame, so a stop or start
        // seems to be accepted and has no effect. The issue must notice this from the state: held
        // in Logging it fails at the stop, held in Monitor at the start, both with code 18. The
        // state is captured by value because the hook outlives this call.
        logger.tamper = [this, state](const sim::Vt9000Frame&, sim::Vt9000Frame&) { logger.recorder.state = state; };
    };
    stays_in(Recorder::Logging);
    issue([this] {
        messages.expect("Unable to Stop logging");
        messages.expect("(18)");
    });
    stays_in(Recorder::Monitor);
    issue("(18)");
    EXPECT_TRUE(window->is_loaded());
}

} // namespace
} // namespace zento::test
