/*
 * Checks the issue form from opening a logger to the summary: limits on typed fields, unit
 * conversion, calibration, delayed starts and the dialogs it opens. Time is simulated, so a test
 * moves the clock by hand and timers and date checks follow it. An edit disables Issue until
 * tick_captions() has run; the fixture's click() runs that tick itself, while tests that use the
 * mouse must call it first. A refused issue shows a queued message and leaves the typed text in
 * place.
 */
#include "app/issuing/windows/issue_window.h"

#include "app/core/settings.h"
#include "app/core/windows/password_window.h"
#include "app/issuing/windows/calendar_window.h"
#include "app/issuing/windows/owner_manifest_window.h"
#include "app/issuing/windows/summary_window.h"
#include "app/loggers/legacy_tag.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/failure_numbers.h"
#include "tests/app/issuing/issue_window_fixture.h"
#include "tests/support/core/fake_shell.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/sandbox.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace zento::test {
namespace {

TEST_F(IssueTagWindow, EachFamilyHasItsTabsAndLogSize)
{
    // Each entry holds the logger type, its number of tabs, its manifest lines and its log size.
    const std::tuple<int, int, int, int> layouts[] = {{1, 4, 2, 1948},  {3, 4, 4, 16384}, {8, 4, 4, 8192},
                                                      {14, 5, 4, 2048}, {11, 5, 2, 2048}, {19, 6, 2, 8192}};
    for (const auto& [type, tabs, manifest_lines, log_size] : layouts) {
        open(type);
        EXPECT_EQ(part<QTabWidget>(*window, "tabSettings").count(), tabs) << type;
        EXPECT_EQ(window->mission().manifest.size(), manifest_lines) << type;
        EXPECT_EQ(window->mission().log_size, log_size) << type;
    }
    // The form still shows the last type of the loop, with 8192 readings. The second resolution
    // and the humidity channel together leave a quarter of that, 2048.
    click("optSampleRes", 1);
    click("chkEnableHumidityChannel");
    EXPECT_EQ(window->mission().log_size, 2048);
}

TEST_F(IssueTagWindow, SetPointsAreCheckedOnIssueAndKeepWhatWasTyped)
{
    open(TYPE_VT430_V2);
    enter("txtHigh_Alarm_Point", "150");
    // The 150 typed before is already out of range, but leaving its box raises no message and does
    // not pull the focus back. Otherwise these keys would land in the wrong box.
    type("txtLow_Alarm_Point", "-5");
    EXPECT_EQ(box("txtLow_Alarm_Point").text(), "-5") << "no box took the keys meant for the next field";

    messages.expect("-30 ~ 140°C");
    EXPECT_FALSE(commit());
    // The refused value stays, focused and selected, so the next key replaces it.
    EXPECT_EQ(box("txtHigh_Alarm_Point").text(), "150");
    EXPECT_TRUE(box("txtHigh_Alarm_Point").hasFocus());
    EXPECT_EQ(box("txtHigh_Alarm_Point").selectedText(), "150");

    enter("txtHigh_Alarm_Point", "20");
    EXPECT_TRUE(commit());
    EXPECT_EQ(window->mission().low, (Alarm{-5, 1}));
    // -10 is within the range but below the low set point of -5, so this reaches the check between
    // the two boxes.
    enter("txtHigh_Alarm_Point", "-10");
    messages.expect("must be greater than the Low");
    EXPECT_FALSE(commit());
    EXPECT_EQ(box("txtHigh_Alarm_Point").text(), "-10");
}

TEST_F(IssueTagWindow, TheFirstClickSelectsASetPointThatAlreadyHasTheFocus)
{
    open(TYPE_VT62T, [](auto& logger) { logger.mission.high = {8, 1}; });
    QLineEdit& high = box("txtHigh_Alarm_Point");
    reveal(high);
    // The box already has the focus, so selecting on focus alone would not be enough. Without a
    // selection the 7 would be added to the 8 instead of replacing it.
    QTest::mouseClick(&high, Qt::LeftButton);
    QApplication::processEvents();
    QTest::keyClicks(&high, "7");
    EXPECT_EQ(high.text(), "7");
}

TEST_F(IssueTagWindow, IssueChecksTheFocusedFieldAndCancelDoesNot)
{
    open(TYPE_VT450_MK2);
    type("txtManifest_Text", "a \"b\"");
    messages.expect("Double quotes are not allowed.");
    window->tick_captions();
    // A real mouse click, because QAbstractButton::click() would not move the focus out of the
    // manifest box as a user's press can.
    QTest::mouseClick(&part<QPushButton>(*window, "cmdIssue_Tag"), Qt::LeftButton);

    // The box still holds the quotes, and no message is queued this time: leaving the form must
    // not check the field.
    QTest::mouseClick(&part<QPushButton>(*window, "cmdExit_Form"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(window->is_loaded());
}

/// A clock that cannot be read, in place of the test's own while it lives.
class UnreadableClock : public Clock {
public:
    // Replaces the current clock at once and for everyone. The working clock must outlive this
    // object, because the destructor puts it back.
    explicit UnreadableClock(Clock& working) : working_(working) { set_clock(this); }
    ~UnreadableClock() override { set_clock(&working_); }
    Q_DISABLE_COPY_MOVE(UnreadableClock)

    DayNumber precise_now() const override { throw Failure(overflow, "Clock", "The clock cannot be read"); }
    // Only reading the date fails. Elapsed time, waiting and timers go on to the working clock, so
    // the rest of the form keeps running.
    Duration elapsed() const override { return working_.elapsed(); }
    bool wait_until(const std::function<bool()>& done, Duration timeout) override
    {
        return working_.wait_until(done, timeout);
    }
    void after(Duration delay, QObject* context, std::function<void()> action) override
    {
        working_.after(delay, context, std::move(action));
    }

private:
    Clock& working_;
};

TEST_F(IssueTagWindow, AnEditHoldsIssueBackUntilTheCaptionsHaveTakenItInAndAFailedTickSaysSo)
{
    open(TYPE_VT62T);
    const QPushButton& issue = part<QPushButton>(*window, "cmdIssue_Tag");
    EXPECT_TRUE(issue.isEnabled());
    // Four ways to change the form: keys in a box, a clear button, a list choice and a change of
    // tab. Each must disable Issue by itself, and one tick must enable it again.
    const std::function<void()> edits[] = {
        [&] { type("txtHigh_Alarm_Point", "9"); },
        [&] { part<QAbstractButton>(*window, "cmdClear_High").click(); },
        [&] { part<QComboBox>(*window, "cmbSample_Rate").activated(3); },
        [&] { part<QTabWidget>(*window, "tabSettings").setCurrentIndex(2); },
    };
    for (const auto& edit : edits) {
        edit();
        EXPECT_FALSE(issue.isEnabled());
        window->tick_captions();
        EXPECT_TRUE(issue.isEnabled());
    }

    type("txtLow_Alarm_Point", "1");
    {
        // The inner block ends the failure before the checks, so the later tick finds a working
        // clock again.
        const UnreadableClock unreadable(clock);
        window->tick_captions();
    }
    EXPECT_EQ(label("lblCalculated_End_Date"), "Error");
    EXPECT_EQ(label("lblCalculated_End_Time"), "Error");
    // A failed tick still enables Issue; otherwise one bad clock reading would leave the button
    // locked.
    EXPECT_TRUE(issue.isEnabled());
    window->tick_captions();
    EXPECT_NE(label("lblCalculated_End_Date"), "Error");
}

TEST_F(IssueTagWindow, OneWireSetPointsAreRoundedAndConverted)
{
    Software_Settings.temperature_scale = SCALE_FAHRENHEIT;
    open(TYPE_VT64TH, [](auto& logger) { logger.calibration.Temperature_Offset = 0.123F; });
    enter("txtLow_Alarm_Point", "41.2");
    EXPECT_TRUE(commit());
    // 41.2 °F is 5.11 °C, which is stored as 5.
    EXPECT_EQ(window->mission().low.set_point, 5);
    EXPECT_EQ(window->mission().high.set_point, 85);
    EXPECT_EQ(label("lblCurrentTemperatureOffset"), "0.12") << "an offset stays in °C";
    // Showing the logger's offset must not count as a new calibration, so the optional stays
    // empty.
    EXPECT_FALSE(window->mission().new_calibration);

    click("chkStartonAlarm", 1);
    click("chkEnableHumidityChannel");
    enter("txtLow_Hum_Alarm_Point", "60");
    enter("txtHigh_Hum_Alarm_Point", "50");
    messages.expect("must be");
    EXPECT_FALSE(commit());
    EXPECT_EQ(box("txtHigh_Hum_Alarm_Point").text(), "50") << "nothing changed without a word";
    enter("txtHigh_Hum_Alarm_Point", "101");
    messages.expect("0 ~ 100%");
    EXPECT_FALSE(commit());
    enter("txtHigh_Hum_Alarm_Point", "70");
    // Read without commit(): leaving the box with a valid value is enough to store it.
    EXPECT_EQ(window->mission().humidity_high.set_point, 70);
    // The 2 minutes are the 120 seconds that open() puts into the mission.
    EXPECT_TRUE(summary().contains("start logging on alarm. You have chosen a sample rate of 2 mins."));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(IssueTagWindow, CalibrationNeedsThePasswordAndEndsInTheMission)
{
    Software_Settings.temperature_scale = SCALE_FAHRENHEIT;
    open(TYPE_VT62T);
    QTabWidget& tabs = part<QTabWidget>(*window, "tabSettings");
    // No action is given, so the password is not accepted and the form goes back to the first tab.
    shell.dialogs.expect<frmSoftware_Password>();
    tabs.setCurrentIndex(tabs.count() - 1);
    EXPECT_EQ(tabs.currentIndex(), 0);

    shell.dialogs.expect<frmSoftware_Password>([](auto& dialog) { dialog.accept(); });
    type("txtUserCalRef_High", "122");
    type("txtUserCalRef_Low", "32");
    type("txtUserCalDevice_High", "121.1");
    type("txtUserCalDevice_Low", "32.9");
    messages.expect("have been generated");
    click("cmdGenerateUserCal");
    messages.expect("Apply Calibration", Answer::Yes);
    click("cmdApplyCal");
    // In Celsius the references are 50 and 0 and the device read 49.5 and 0.5. The gain is 50 / 49
    // = 1.0204, and the offset 0 - 0.5 × 1.0204 = -0.5102 is rounded to -0.51.
    EXPECT_EQ(window->mission().new_calibration.value().Temperature_Offset, -0.51F);

    type("txtNewTemperatureGain", "2.5");
    messages.expect("The gain is out of range.");
    click("cmdIssue_Tag");
    EXPECT_EQ(box("txtNewTemperatureGain").text(), "2.5");
}

TEST_F(IssueTagWindow, AShorterDelayListKeepsTheAlarmOn)
{
    open(TYPE_VT451_V2, [](auto& logger) { logger.mission.high = {8, 200}; });
    QComboBox& rates = part<QComboBox>(*window, "cmbSample_Rate");
    // Finds the rate by its seconds, so the test does not depend on its place in the list. At one
    // reading an hour the delay of 200 is no longer offered and becomes 23 instead of switching
    // the alarm off.
    rates.setCurrentIndex(rates.findData(3600));
    EXPECT_EQ(window->mission().high.delay, 23);
}

TEST_F(IssueTagWindow, WrappingDropsTheFastRatesAndTheEnd)
{
    open(TYPE_VT62T, [](auto& logger) { logger.mission.sample_seconds = 30; });
    // 8192 readings at 30 seconds take 68 hours and 16 minutes, counted from 10:00 on 15 June.
    EXPECT_EQ(label("lblCalculated_End_Date") + " " + label("lblCalculated_End_Time"), "18/06/2026 06:16:00");
    click("optMemoryMode", 1);
    window->update_captions();
    // The 30-second rate is not offered when the log wraps, and the mission moves to one reading a
    // day. A log that overwrites itself has no moment at which it is full, hence N/A.
    EXPECT_EQ(window->mission().sample_seconds, 86400);
    EXPECT_EQ(label("lblCalculated_End_Date"), "N/A");
}

TEST_F(IssueTagWindow, ADelayedStartIsSummarisedAndRefusedOnceItIsNear)
{
    open(TYPE_VT410_V01, [](auto& logger) { logger.mission.engineering.units = "V"; });
    click("optDelay_Start", 1);
    EXPECT_TRUE(summary().contains("start logging 15/06/2026 10:10:00"));

    // The start stays at 10:10 while time moves on. At 10:09 it is only a minute away, and at
    // 10:11 it has passed; each case has its own message, and no summary opens.
    clock.advance(9min);
    messages.expect("Delayed start period is to small.");
    click("cmdIssue_Tag");
    clock.advance(2min);
    messages.expect("cannot be post dated");
    click("cmdIssue_Tag");
}

TEST_F(IssueTagWindow, TheCalendarMovesTheDayWithTheTime)
{
    clock.set_now(day_number({2026, 6, 15}, {23, 55}));
    open(TYPE_VT61T);
    click("optDelay_Start", 1);
    // The close button stays disabled until a second has passed on the clock. The proposed start
    // is ten minutes ahead, so 23:55:01 gives 00:05:01, and the date must move to the 16th with
    // it.
    shell.dialogs.expect<frmCalander>([this](auto& calendar) {
        EXPECT_FALSE(part<QPushButton>(calendar, "cmdClose").isEnabled());
        clock.advance(1s);
        part<QPushButton>(calendar, "cmdClose").click();
    });
    click("cmdShow_Calander");
    EXPECT_EQ(window->mission().delayed_start, day_number({2026, 6, 16}, {0, 5, 1}));
}

TEST_F(IssueTagWindow, TheCalendarOpensInsideTheIssueWindow)
{
    open(TYPE_VT61T);
    click("optDelay_Start", 1);
    const QWidget& button = part<QWidget>(*window, "cmdShow_Calander");
    // The form may sit inside another window, and then that outer window is the one the picker
    // must fit into.
    const QWidget* holder = window->parentWidget() ? window->parentWidget() : window;
    shell.dialogs.expect<frmCalander>([&](auto& calendar) {
        const QRect inside(holder->mapToGlobal(QPoint(0, 0)), holder->size());
        EXPECT_TRUE(inside.contains(QRect(calendar.pos(), calendar.sizeHint())))
            << "the picker lies within the window whose button opened it";
        // The picker may move up to fit, but its top may not lie below the button's lower edge.
        EXPECT_LE(calendar.pos().y(), button.mapToGlobal(QPoint(0, button.height())).y());
        clock.advance(1s);
        part<QPushButton>(calendar, "cmdClose").click();
    });
    click("cmdShow_Calander");
}

TEST_F(IssueTagWindow, AVt61tIsNotPromisedAStartBeyondItsCounter)
{
    open(TYPE_VT61T);
    click("optDelay_Start", 1);
    shell.dialogs.expect<frmCalander>([this](auto& calendar) {
        clock.advance(1s);
        // The calendar's type is a template parameter here, so the compiler needs the word
        // template before findChild.
        calendar.template findChild<QCalendarWidget*>()->setSelectedDate(date_of(clock.now()).addDays(45));
        part<QLineEdit>(calendar, "txtTime").setText("23:00:00");
        part<QPushButton>(calendar, "cmdClose").click();
    });
    click("cmdShow_Calander");
    messages.expect("Maximum delay period of 45 Days");
    click("cmdIssue_Tag");

    // At 10:00 the start was 45 days and 13 hours ahead, about 65,580 minutes, and was refused. An
    // hour later it is about 65,520 minutes ahead and is accepted, although that is still more
    // than the 45 days in the message.
    clock.advance(1h);
    EXPECT_TRUE(summary().contains("30/07/2026 23:00:00"));
}

TEST_F(IssueTagWindow, WhatALoggerHoldsCanBeIssuedAgainOrIsPointedOut)
{
    open(TYPE_VT62T, [](auto& logger) { logger.mission.high = {25, 1}; });
    // An empty low box is no error: it is stored as -40.
    enter("txtLow_Alarm_Point", "");
    EXPECT_TRUE(commit());
    EXPECT_EQ(window->mission().low.set_point, -40);

    // The quote comes from the logger and not from the keyboard, so checking keys alone would miss
    // it.
    open(TYPE_VT62T, [](auto& logger) { logger.mission.manifest = {"5\" pipe"}; });
    messages.expect("Double quotes are not allowed.");
    EXPECT_FALSE(commit());
}

TEST_F(IssueTagWindow, TheOwnerManifestTakesNothingThatWouldBeStoredAsAQuestionMark)
{
    frmOwner_Manifest dialog(32);
    // Inserted one at a time, so that a refused character is dropped alone. Ł and ź have no place
    // in Windows-1252, while ó and € do.
    for (const QChar character : QString("Łódź €"))
        part<QLineEdit>(dialog, "txtOwner_Manifest").insert(character);
    EXPECT_EQ(dialog.text(), "ód €");
}

TEST_F(IssueTagWindow, AnUnansweredSummaryCancelsItselfAlsoAtMidnight)
{
    clock.set_now(day_number({2026, 6, 15}, {23, 59, 50}));
    shell.dialogs.expect<frmIssue_Summary>([this](auto& dialog) {
        // Thirty seconds lead to 00:00:20 on the next day. A countdown based on the time of day
        // would jump backwards here, yet the dialog must last these thirty seconds and close
        // within one more.
        clock.advance(30s);
        EXPECT_TRUE(dialog.is_loaded());
        clock.advance(1s);
        EXPECT_FALSE(dialog.is_loaded());
    });
    // Running out of time returns false, so the caller does not take it for a confirmed issue.
    EXPECT_FALSE(frmIssue_Summary("").show_modal());
}

} // namespace
} // namespace zento::test
