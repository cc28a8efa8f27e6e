/*
 * Opens the explorer window on simulated loggers and checks its list, popup menu, warnings and
 * progress display. A scan fills the list, and a right click turns to the logger of that row
 * before the menu opens. The tamper hook of a logger runs in the middle of an exchange, which lets
 * a test act or look while the window is busy.
 */
#include "tests/app/vt9000/explorer_test.h"

#include "app/core/settings.h"
#include "app/vt9000/logger_status.h"
#include "app/vt9000/windows/hosted_control.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace zento::test {
namespace {

using namespace vt9000;
using testing::ElementsAre;
using Vt9000Explorer = ExplorerTest;

TEST_F(Vt9000Explorer, TheStateDecidesTheTextsAndTheCommands)
{
    struct Case {
        VT9000_SYSTEM_STATES state;
        bool fifo;
        int size;
        int readings;
        const char* expected; ///< status, readings, and the initials of Download, Manifest and RealTime
    };
    // LOG_SIZE_IN_READINGS is one less than the capacity: 999 shows as 1000 when full, and 16000
    // as 16001 when wrapped. At a size of 400 with 500 readings no wrap is marked, although
    // LOGGERFULL is set there too. A logger asleep shows 0, whatever its counter says.
    for (const Case& c : {Case{sNAP, false, 999, 50, "Asleep|0|"},
                          {sLOGGING, false, 999, 1, "Logging|1|MR"},
                          {sLOGGING, true, 400, 500, "Logging|500|DMR"},
                          {sLOGGING, true, 16000, 20000, "Logging|16001 [Wrapped 20000 ]|DMR"},
                          {sMONITOR, false, 999, 50, "Monitoring|50|DMR"},
                          {sMONITOR, true, 999, 50, "Monitoring|50|R"},
                          {sFULL, false, 999, 1200, "Full [Full]|1000 [Full]|DM"},
                          {VT9000_SYSTEM_STATES{9}, false, 999, 5, "Unknown|5|R"}}) {
        const Vt9000Activity a{
            {.Readings = c.readings, .MaxReadings = 1100, .LOGGERFULL = c.readings > c.size, .System_State = c.state},
            {.LOG_SIZE_IN_READINGS = c.size, .FIFO_MEMORY = c.fifo}};
        EXPECT_EQ(a.status_text() + '|' + a.readings_text() + '|' + (a.can_download() ? "D" : "") +
                      (a.has_manifest() ? "M" : "") + (a.has_live_values() ? "R" : ""),
                  c.expected);
    }
}

TEST_F(Vt9000Explorer, ListsTheLoggersThatAnswerAndNamesTheOthers)
{
    logger.run_mission({.location = "Store 4"}, 20);
    logger.unit.battery_low = true;
    // The scan finds this logger, but its replies stop part way, so it gets no row and is named in
    // lblProblem instead.
    sim::Vt9000Logger silent("QM100002");
    silent.fail_from_reply(2, sim::Fault::Drop);

    open_explorer();
    ASSERT_EQ(explorer->USBListView->topLevelItemCount(), 1);
    EXPECT_EQ(row_text(*explorer->USBListView, 0), "QM100001|QMX-104|STORE 4|Logging|20|Low|17/03/2026");
    EXPECT_TRUE(explorer->lblProblem->text().contains("QM100002"));

    // The row outlives the unplugging. The right click finds the logger gone, and no popup opens.
    logger.unplug();
    right_click(0);
    EXPECT_TRUE(shell.popups.empty());
    EXPECT_TRUE(explorer->lblProblem->text().contains("QM100001"));

    explorer->close();
    EXPECT_THAT(shell.menu_states, ElementsAre("frmUSB_MAP opening", "frmUSB_MAP closing"));
}

TEST_F(Vt9000Explorer, WarnsOfCalibrationsOncePerScan)
{
    sim::Vt9000Logger second("QM100002");
    logger.set_calibration_date(clock.now() - 350);
    messages.expect("within a month");
    open_explorer();

    // One logger is now due soon (350 days) and the other overdue (400 days), yet a single message
    // is scripted for the scan.
    second.set_calibration_date(clock.now() - 400);
    messages.expect("overdue");
    explorer->cmdScan->click();
    EXPECT_EQ(explorer->USBListView->topLevelItem(1)->foreground(frmUSB_MAP::CalibrationDate).color(), Qt::red);

    // An interval of 0 switches the warning off: the same two loggers are scanned with no message
    // scripted.
    Software_Settings.cal_interval_months = 0;
    explorer->cmdScan->click();
}

TEST_F(Vt9000Explorer, ACommandGoesToTheLoggerUnderThePointer)
{
    sim::Vt9000Logger second("QM100002");
    logger.run_mission({}, 5);
    second.run_mission({}, 5);
    second.set_manifests("Pallet 7", "");
    open_explorer();

    messages.expect("Pallet 7");
    right_click(1, MenuItem::mnuVT9000_Manifest);
    EXPECT_EQ(shell.action(MenuItem::mnuVT9000_Download).text(), "Download:  QM100002");
    messages.expect("Not Set");
    right_click(0, MenuItem::mnuVT9000_Manifest);

    logger.fail_from_reply(6, sim::Fault::Drop);
    messages.expect("Error reading manifest.\n\nThe logger did not answer. (19)");
    right_click(0, MenuItem::mnuVT9000_Manifest);
}

TEST_F(Vt9000Explorer, IgnoresTheUserWhileItIsBusy)
{
    sim::Vt9000Logger second("QM100002");
    open_explorer();
    // Set after the first scan, so that the hook fires within the second, when a click or a close
    // must have no effect.
    second.tamper = [this](auto&, auto&) {
        right_click(0);
        explorer->cmdScan->click();
        explorer->close();
    };

    explorer->cmdScan->click();
    EXPECT_TRUE(explorer->is_loaded());
    EXPECT_TRUE(shell.popups.empty());
    EXPECT_EQ(explorer->USBListView->topLevelItemCount(), 2);
}

TEST_F(Vt9000Explorer, ItsBarAndTextFollowADownloadFromIt)
{
    logger.run_mission({}, 40);
    open_explorer();
    QStringList stages;
    int furthest = 0;
    logger.tamper = [&](auto&, auto&) {
        // On an empty list value(-1) gives an empty string, so a label that is still blank adds no
        // stage.
        if (stages.value(stages.size() - 1) != explorer->lblDownload_info1->text())
            stages += explorer->lblDownload_info1->text();
        furthest = std::max(furthest, explorer->ProgressBar11->value());
    };

    right_click(0, MenuItem::mnuVT9000_Download);
    ASSERT_GE(stages.size(), 2);
    EXPECT_EQ(stages[1], "Reading the logger's configuration...");
    EXPECT_TRUE(stages.last().startsWith("Downloading readings (elapsed ")) << stages.join('|').toStdString();
    EXPECT_GT(furthest, 0);
}

TEST_F(Vt9000Explorer, ScansAgainWhenTheDeviceListChangesWhileItIsOpen)
{
    open_explorer();
    sim::Vt9000Logger second("QM100002");
    emit ctlVT90001().UpdatedFTDeviceClass();
    EXPECT_EQ(explorer->USBListView->topLevelItemCount(), 2);

    // Closing may delete the window, hence the QPointer. If it still exists, a scan after the
    // unplugging would leave one row, so two rows show that none took place.
    const QPointer<frmUSB_MAP> closed = explorer;
    explorer->close();
    second.unplug();
    emit ctlVT90001().UpdatedFTDeviceClass();
    if (closed) {
        EXPECT_EQ(closed->USBListView->topLevelItemCount(), 2);
    }
}

} // namespace
} // namespace zento::test
