/*
 * Drives the configuration window through its widgets against a simulated logger, from the command
 * that opens it to the question asked on leaving. A test gives the logger a mission where the
 * default will not do, then calls configure, which reads the logger and fills the window. Messages
 * and dialogs are announced before the action that raises them, since they are answered while it
 * runs. What the window's timer refreshes is read after a tick.
 */
#include "app/core/security.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/core/windows/password_window.h"
#include "app/loggers/device_collection.h"
#include "app/vt9000/mission_timing.h"
#include "app/vt9000/windows/config/calculator_window.h"
#include "controls/vt9000/command_codes.h"
#include "tests/app/vt9000/configure_test.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QToolTip>

namespace zento::test {
namespace {

using namespace vt9000;

class Vt9000Configuration : public ConfigureTest {
protected:
    Vt9000Configuration() { logger.run_mission({}, 5); }

    /// Opens the configuration with channel 5 as a 4 to 20 mA input scaled to 0 to 100, with its alarms on.
    void configure_scaled_current_input()
    {
        configure();
        click("chkChanEnabled", 5);
        list("cboInputType", 5).setCurrentText("4 to 20mA");
        click("chkScaling", 5);
        enter("txtEngHi", "100", 5);
        click("chkEnableAlarms", 5);
    }
};

TEST_F(Vt9000Configuration, TheCommandIsGuardedAndLeavesTheExplorerUsableAfterAFailure)
{
    // The command is tried three times: stopped at the password, stopped by an unreadable reply,
    // and let through. The level must be off again before the second try, or the password would
    // hide the failure to read.
    ASSERT_TRUE(Save_Security_Level(SECURITY_CONFIGURATION));
    dialogs.expect<frmSoftware_Password>();
    messages.expect("Operation Cancelled.");
    EXPECT_FALSE(configure());

    ASSERT_TRUE(Save_Security_Level(SECURITY_OFF));
    // One byte less in the calibration reply makes it impossible to decode, while the logger still
    // answers every request.
    logger.tamper = [](const sim::Vt9000Frame& request, sim::Vt9000Frame& reply) {
        if (request.code == cREAD_USER_CAL)
            reply.data.chop(1);
    };
    messages.expect("The logger could not be read:\n\nA reply from the logger could not be understood. (26)");
    EXPECT_FALSE(configure());
    EXPECT_TRUE(explorer->isEnabled());

    logger.tamper = {};
    ASSERT_TRUE(configure());
    EXPECT_EQ(window->windowTitle(), "QMX-104       [Firmware RM-8817-24]");
    EXPECT_FALSE(Is_Form_Loaded("frmUSB_MAP") || Is_Form_Loaded("frmNewGraphLoading"));

    // Answering No must keep the window loaded, so that leave can close it afterwards with Yes.
    messages.expect("without issuing", Answer::No);
    window->close();
    EXPECT_TRUE(window->is_loaded());
    leave();
    EXPECT_TRUE(Device_Collection.empty());
    EXPECT_EQ(shell.menu_states.back(), "frmNew_Config closing");
}

TEST_F(Vt9000Configuration, ABadCalibrationForbidsTheIssue)
{
    logger.unit.bad_calibration = true;
    messages.expect("bad calibration");
    EXPECT_FALSE(configure()->findChild<QWidget*>("cmdIssue")->isEnabled());
}

TEST_F(Vt9000Configuration, TheStoreRatesFollowTheSampleRateAndTheLogType)
{
    EXPECT_EQ(sample_rate_choices(17).size(), 58U);
    // The entries are multiples of the 4-second sample: number 14 is 15 samples, 60 seconds, and
    // number 15 is 16 samples, 64 seconds or 1.07 minutes.
    const auto every_four = store_rate_choices(4);
    ASSERT_EQ(every_four.size(), 254U);
    EXPECT_EQ(every_four[14].label + '|' + every_four[15].label, "1 Min|1.07 Mins");

    configure();
    const auto rates_after = [this](const char* name, const char* choice) {
        list(name).setCurrentText(choice);
        return list("cboLogType").currentText() + '|' + list("cboStoreRate").currentText();
    };
    // The steps build on each other, so their order matters. Four samples a reading carry over
    // from minutes to hours, but at 12 hours they would span two days, and the choice falls back
    // to a spot value of every sample. Maximum then takes two samples, one day. Storing every
    // sample leaves nothing to take a maximum of, so the log type returns to Spot value.
    EXPECT_EQ(rates_after("cboLogType", "Average"), "Average|4 Mins");
    EXPECT_EQ(rates_after("cboSampleRate", "1 Hour"), "Average|4 Hours");
    EXPECT_EQ(rates_after("cboSampleRate", "12 Hours"), "Spot value|Every sample");
    EXPECT_EQ(rates_after("cboLogType", "Maximum"), "Maximum|1 Day");
    EXPECT_EQ(rates_after("cboStoreRate", "Every sample"), "Spot value|Every sample");
    EXPECT_FALSE(list("cboStoreRate").isEnabled());
    EXPECT_EQ(rates_after("cboSampleRate", "24 Hours"), "Spot value|Every sample");
    EXPECT_FALSE(list("cboLogType").isEnabled());
}

TEST_F(Vt9000Configuration, TheRatesAndTheStartAreThoseThatTheLoggerUses)
{
    logger.run_mission({.sample_seconds = 60, .samples_per_reading = 5}, 5);
    configure();
    const auto rates = [this] {
        return QStringList{list("cboSampleRate").currentText(), list("cboLogType").currentText(),
                           list("cboStoreRate").currentText()}
            .join('|');
    };
    EXPECT_EQ(rates(), "1 Min|Spot value|5 Mins");
    EXPECT_FALSE(field<QAbstractButton>("chkEnable_Delayed_Start").isChecked());
    leave();

    // A mission can have a rate that the list lacks. The window then takes the nearest one and
    // says so while it opens, which is why the message is expected before configure.
    logger.run_mission({.sample_seconds = 9}, 5);
    messages.expect("samples every 9 Secs, a rate that is not in the list. The nearest rate, 8 Secs, is selected");
    configure();
    EXPECT_EQ(rates(), "8 Secs (nearest to 9 Secs)|Spot value|Every sample");
    leave();

    logger.run_mission({.delay_seconds = 2 * 3600}, 0);
    open_explorer();
    EXPECT_TRUE(row_text(*explorer->USBListView, 0).contains("Waiting to start"));
    configure();
    EXPECT_TRUE(field<QAbstractButton>("chkEnable_Delayed_Start").isChecked());
    EXPECT_EQ(text("txtDelayedStart"), "15/06/2026  10:01:02");
}

TEST_F(Vt9000Configuration, TheSummaryFollowsTheStartAndTheMemory)
{
    configure();
    const auto summary = [this] {
        tick();
        return text("lblStartTime") + '|' + text("lblEndTime");
    };
    list("cboLogType").setCurrentText("Average");
    // A start on a trigger has no date, so the summary gives the end as a length of time. Choosing
    // a delayed start below switches the trigger off, as the two exclude each other.
    channel(1).set_TriggerEnabled(true);
    EXPECT_EQ(summary(), "On trigger|On trigger + 2.78 Days");

    click("chkEnable_Delayed_Start");
    EXPECT_FALSE(channel(1).TriggerEnabled() || field("chkMagneticStart").isEnabled());
    enter("txtDelayedStart", "01/01/2100  08:00:00");
    // Averages of four one-minute samples are stored every 4 minutes, so the first is complete 3
    // minutes after the first sample. The end lies 2 days, 18 hours and 36 minutes later, which is
    // 999 steps of 4 minutes.
    EXPECT_EQ(summary(), "01/01/2100   08:03:01|04/01/2100    02:39:01");
    enter("txtDelayedStart", "01/01/2001  08:00:00");
    // Delivers calls that leaving the box may have queued; without this a late correction would go
    // unnoticed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(text("txtDelayedStart"), "01/01/2001  08:00:00") << "leaving the box neither says nor changes anything";
    field<QLineEdit>("txtDelayedStart").clear();
    click("optMemMode1");
    EXPECT_EQ(summary(), "Updating.....|Logs continuously");
    EXPECT_TRUE(field("chkWhenFullGotoNap").isHidden());

    enter("txtLogSizeCustom", "999999");
    // The size typed for fewer channels must shrink when channel 4 brings the external temperature
    // with it. Three shares of 43000 make the same 129000 readings as two of 64500 in the log size
    // test.
    messages.expect("needs the external temperature");
    click("chkChanEnabled", 4);
    tick();
    EXPECT_EQ(text("lblLogSizeDefault") + '|' + text("txtLogSizeCustom"), "43000|43000");
}

TEST_F(Vt9000Configuration, ALogSizeIsPutRightWithAWordWhy)
{
    configure();
    click("optLogSize1");
    field<QWidget>("txtLogSizeCustom").show();
    enter("txtLogSizeCustom", "300");
    EXPECT_EQ(text("txtLogSizeCustom"), "600") << "what the logger will hold";
    EXPECT_EQ(QToolTip::text(), "The logger holds at least 600 readings.");
    enter("txtLogSizeCustom", "2");
    EXPECT_EQ(QToolTip::text(), "Fewer than 100 readings: the default size is used.");
    enter("txtLogSizeCustom", "1200");
    EXPECT_EQ(text("txtLogSizeCustom"), "1200");

    // More than each channel's share of the memory is not kept until the issue cuts it without a word.
    channel(5).set_Channel_Enabled(true);
    // The label with the share is refreshed by the timer, so it would still show the old share
    // without this.
    tick();
    const QString share = text("lblLogSizeDefault");
    ASSERT_EQ(share, "64500");
    enter("txtLogSizeCustom", "99999");
    EXPECT_EQ(text("txtLogSizeCustom"), share);
    EXPECT_EQ(QToolTip::text(), "With the channels chosen, the logger holds at most " + share + " readings.");
}

TEST_F(Vt9000Configuration, ALevelBeyondTheInputSaysWhatItTakes)
{
    configure_scaled_current_input();
    // The levels may pass the scale of 0 to 100 by a tenth at either end, hence -10 to 110, and
    // 250 is cut to the upper one.
    enter("txtAlarmHi", "250", 5);
    EXPECT_EQ(text("txtAlarmHi", 5), "110");
    EXPECT_EQ(QToolTip::text(), "This input takes levels from -10 to 110.");
}

TEST_F(Vt9000Configuration, TheManifestKeepsItsEndWhenTooMuchIsInserted)
{
    configure();
    auto& manifest = field<QPlainTextEdit>("txtUser_Manifest");
    manifest.setPlainText(QString(250, 'x') + "end");
    // The manifest holds 255 characters and 253 are taken, so two of the five inserted fit. The
    // inserted text is cut, not the end of what was there.
    manifest.insertPlainText("start");
    EXPECT_EQ(manifest.toPlainText(), "st" + QString(250, 'x') + "end");

    manifest.setPlainText("Kühlraum ");
    manifest.moveCursor(QTextCursor::End);
    // Ł and ź lie outside Latin-1 and are dropped, while ó and the ü already there stay.
    manifest.insertPlainText("Łódź 2");
    EXPECT_EQ(manifest.toPlainText(), "Kühlraum ód 2") << "what the logger cannot store is refused";
}

TEST_F(Vt9000Configuration, TheCalculatorExtendsTwoPointsToTheRowsScale)
{
    configure_scaled_current_input();
    enter("txtAlarmHi", "80", 5);
    const auto calculate = [this](const QString& electrical_low, const QString& expected) {
        dialogs.expect<frmEngCalc>([=](frmEngCalc& calculator) {
            for (const auto& [name, entry] : {std::pair("txtElectLo", electrical_low),
                                              {"txtElectHi", "16"},
                                              {"txtEngLo", "0"},
                                              {"txtEngHi", "100"}})
                calculator.findChild<QLineEdit*>(name)->setText(entry);
            EXPECT_EQ(calculator.findChild<QLabel*>("lblEngOutHi")->text(), expected);
            calculator.accept();
        });
        click("imgCalc", 5);
        return text("txtEngLo", 5) + '|' + text("txtEngHi", 5);
    };
    // From 3.2 to 16 mA the value rises by 100, or 7.8125 per mA. Extended to 4 and 20 mA, that
    // gives 0.8 * 7.8125 = 6.25 and 100 + 4 * 7.8125 = 131.25. From 8 mA the slope is 12.5, which
    // gives -50 and 150.
    EXPECT_EQ(calculate("3.2", "131.25"), "6.25|131.25");
    EXPECT_EQ(calculate("8", "150"), "-50|150");
    // Leaving the box applies the new scale; the alarm must keep its level of 80 in the scaled
    // unit.
    emit field<channel_setup::EntryBox>("txtEngHi", 5).left();
    EXPECT_NEAR(text("txtAlarmHi", 5).toDouble(), 80, 0.001);
    // 3.19 lies just below the lowest current accepted, 16 equals the upper point and leaves no
    // slope, and an empty entry is no number. The row keeps its last good scale.
    for (const char* refused : {"3.19", "16", ""}) {
        messages.expect("Error occured, close this form?");
        EXPECT_EQ(calculate(refused, "Err"), "-50|150");
    }
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Vt9000Configuration, TheRowsAndTheirTitlesFitInEveryLanguage)
{
    for (const Language& language : languages) {
        Software_Settings.language_offset = language.offset;
        EXPECT_LE(configure()->frame().sizeHint().width(), 1260) << language.name;
        for (const QLabel* title : field("column_titles").findChildren<QLabel*>())
            EXPECT_LE(title->sizeHint().width(), title->width()) << title->text().toStdString();
        // The question is worded in the language chosen, so it is matched by its question mark;
        // leave looks for English words and would not do here.
        messages.expect("?", Answer::Yes);
        window->close();
    }
}

} // namespace
} // namespace zento::test
