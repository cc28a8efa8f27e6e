/*
 * Polls a simulated logger and checks what a user would see of its live values. A test runs a
 * mission that sets up the channels, feeds them from `inputs`, and then either polls a LiveMonitor
 * directly or opens the real-time window from the explorer's menu. The direct tests compare one
 * column of rows at a time. The window tests work by pausing the clock, so messages, plug state
 * and hooks have to be in place before the pause that uses them.
 */
#include "app/core/settings.h"
#include "app/vt9000/windows/hosted_control.h"
#include "app/vt9000/windows/real_time_window.h"
#include "tests/app/vt9000/explorer_test.h"

#include <QPushButton>

#include <bit>
#include <cmath>
#include <limits>

namespace zento::test {
namespace {

using testing::ElementsAre;

class Vt9000RealTime : public ExplorerTest {
protected:
    Vt9000RealTime()
    {
        // Channels count from 1 and the array from 0. The array is read at the moment of the call,
        // so a test can change an input between two polls.
        logger.recorder.inputs = [this](int channel, double) { return inputs[channel - 1]; };
    }

    void watch(std::function<void(frmRealTime&)> user)
    {
        logger.run_mission({.sample_seconds = 5}, 3);
        open_explorer();
        // The handler is registered before the click because the click opens the window that it
        // waits for.
        shell.dialogs.expect<frmRealTime>(std::move(user));
        right_click(0, MenuItem::mnuVT9000_RealTime);
    }

    // Takes one member from the rows, chosen by pointer to member and kept in row order, so that a
    // matcher can check a whole column.
    template <typename Field>
    static std::vector<Field> column(const LiveMonitor& monitor, Field LiveRow::*field)
    {
        std::vector<Field> cells;
        for (const LiveRow& row : monitor.rows())
            cells.push_back(row.*field);
        return cells;
    }

    std::array<double, 9> inputs{21.5, 45.04, 123.51, 50, 12.3456, 12, 1.5, -3, 60};
};

TEST_F(Vt9000RealTime, EachChannelShowsItsValueAndTrend)
{
    logger.run_mission({.channels = {{.number = 1},
                                     {.number = 2},
                                     {.number = 3},
                                     {.number = 5, .type = 3},
                                     {.number = 6, .type = 3, .scaled = true, .engineering_high = 5, .units = "bar"},
                                     {.number = 7, .type = 7, .linearisation = 22},
                                     {.number = 8},
                                     {.number = 9}}},
                       1);
    LiveMonitor monitor(logger.serial());
    ASSERT_THAT(monitor.Poll_RealTime_Values(ctlVT90001()), Succeeds());
    // Channel 4 is not in the mission and shows Off. Channel 6 turns 12 mA into 2.5 bar: 12 lies
    // halfway between 4 and 20, and half of 5 is 2.5.
    EXPECT_THAT(column(monitor, &LiveRow::value),
                ElementsAre("21.5°C", "45.0%RH", "Error", "Off", "12.346mA", "2.5 bar", "1.500 mV", "-3.0°C", "60 Hz"));
    EXPECT_EQ(monitor.interval(), 30s);

    logger.unplug();
    EXPECT_THAT(monitor.Poll_RealTime_Values(ctlVT90001()), testing::Not(Succeeds()));
    EXPECT_THAT(column(monitor, &LiveRow::value), testing::Each(testing::AnyOf("Error", "Off")));

    logger.plug_in();
    inputs[0] = 20;
    inputs[1] = 45.01;
    inputs[8] = 61;
    Software_Settings.temperature_scale = SCALE_FAHRENHEIT;
    ASSERT_THAT(monitor.Poll_RealTime_Values(ctlVT90001()), Succeeds());
    EXPECT_EQ(monitor.rows()[0].value, "68.0°F");
    using enum Trend;
    // Trends compare with the last good poll, not with the failed one between. 45.04 and 45.01
    // both show as 45.0 and count as unchanged. The change to Fahrenheit moves no trend: 21.5°C to
    // 68.0°F is still a fall.
    EXPECT_THAT(column(monitor, &LiveRow::trend),
                ElementsAre(Fell, Unchanged, OutOfRange, None, Unchanged, Unchanged, Unchanged, Unchanged, Rose));
}

TEST_F(Vt9000RealTime, AValueThatIsNoNumberIsAnError)
{
    // A single with its bits all set is a NaN. Below it serves both as an input and as the ends of
    // channel 6's scale, where it spoils the valid input of 12.
    const double erased = std::bit_cast<float>(0xFFFFFFFFU);
    logger.run_mission({.channels = {{.number = 1},
                                     {.number = 2},
                                     {.number = 5, .type = 3},
                                     {.number = 6,
                                      .type = 3,
                                      .scaled = true,
                                      .engineering_low = float(erased),
                                      .engineering_high = float(erased),
                                      .units = "bar"},
                                     {.number = 7, .type = 3},
                                     {.number = 8}}},
                       1);
    inputs = {std::numeric_limits<double>::infinity(),
              erased,
              0,
              0,
              -std::numeric_limits<double>::infinity(),
              12,
              erased,
              std::nan(""),
              60};
    LiveMonitor monitor(logger.serial());
    ASSERT_THAT(monitor.Poll_RealTime_Values(ctlVT90001()), Succeeds());
    EXPECT_THAT(column(monitor, &LiveRow::value),
                ElementsAre("Error", "Error", "Off", "Off", "Error", "Error", "Error", "Error", "Off"));
}

TEST_F(Vt9000RealTime, ARetryAfterAFailedFirstPollReadsTheSetUp)
{
    watch([this](frmRealTime& view) {
        logger.unplug();
        messages.expect("could not be read. Check the logger's USB cable.\n\nThe logger is no longer connected. (2)");
        clock.pause(1s);

        logger.plug_in();
        messages.expect("Try again?", Answer::Yes);
        clock.pause(2s);
        EXPECT_TRUE(row_text(*view.ListView1, 0).startsWith("CH1||21.5°C"));
        // The title ends with the mission's sample period of 5 seconds, which shows that the retry
        // read the set-up that the first poll could not get.
        EXPECT_TRUE(view.windowTitle().endsWith("00:00:05"));

        logger.unplug();
        messages.expect("could not be read");
        messages.expect("Try again?", Answer::No);
        clock.pause(11s);
        EXPECT_FALSE(view.is_loaded());
    });
}

TEST_F(Vt9000RealTime, ACloseDuringAPollWaitsForItsEnd)
{
    watch([this](frmRealTime& view) {
        // The hook runs inside a poll, so the click arrives while the window is still busy. The
        // window has to outlive the hook and go once the poll is over.
        logger.tamper = [&view](auto&, auto&) {
            view.cmdClose->click();
            EXPECT_TRUE(view.is_loaded());
        };
        clock.pause(1s);
        EXPECT_FALSE(view.is_loaded());
        // The hook holds a reference to `view`, so it must not outlast this handler.
        logger.tamper = {};
    });
}

} // namespace
} // namespace zento::test
