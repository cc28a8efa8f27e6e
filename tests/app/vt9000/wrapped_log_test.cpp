/*
 * Checks that saving a second download of a wrapped log merges it with the file saved from the
 * first. The fixture starts a mission of 450 readings in a log that holds 500, and the test then
 * lets 200 more go by. What the logger has overwritten by then can come only from the earlier
 * file, so the first save has to precede the second read.
 */
#include "app/core/settings.h"
#include "app/loggers/device_collection.h"
#include "app/store/multi_file.h"
#include "app/store/windows/open_command.h"
#include "app/vt9000/windows/read_logger.h"
#include "platform/dates.h"
#include "platform/files.h"
#include "tests/app/vt9000/explorer_test.h"

#include <cmath>

namespace zento::test {
namespace {

/// A logger whose log wraps, read, saved, read again after it has overwritten its oldest readings, and saved again.
class WrappedLog : public ExplorerTest {
protected:
    static constexpr int capacity = 500;
    static constexpr int first_read = 450;
    static constexpr int later = 200;
    static constexpr int period = 60;

    void SetUp() override
    {
        Software_Settings.logger_file_folder = sandbox.path("Logger Files");
        make_folder(Software_Settings.logger_file_folder);
        // A sawtooth that rises by 0.25 a period and falls back after 37: channel 1 gives 1 at 0
        // s, 10 at 2160 s and 1 again at 2220 s. As 37 does not divide 500, a reading misplaced by
        // one whole log shows up.
        logger.recorder.inputs = [](int channel, double seconds) {
            return channel + std::fmod(seconds / period, 37) / 4;
        };
        logger.run_mission({.channels = {{.number = 1}, {.number = 3}},
                            .sample_seconds = period,
                            .log_size = capacity,
                            .wraps = true,
                            .stops_when_full = false},
                           first_read);
        open_explorer();
    }

    /// The download on show, read afresh.
    DEVICE_READINGS read()
    {
        clear_loggers();
        EXPECT_THAT(Read_VT9000_Logger(logger.serial(), Vt9000ReadMode::Download), Succeeds());
        // Returned as a copy, because the next read clears the global collection.
        return Device_Readings.at(0);
    }

    static SaveOutcome save_shown()
    {
        return Save_Multi_dB_File(shown_download(), *shown_logger(), Device_Readings.at(0));
    }
};

TEST_F(WrappedLog, ASecondReadKeepsTheReadingsThatTheLoggerOverwroteAndEveryReadingReadsBackExactly)
{
    const DEVICE_READINGS first = read();
    ASSERT_EQ(first.reading_dates.size(), std::size_t{first_read});
    shown_logger()->Graph_Info[0].Comment1 = "Door opened";
    ASSERT_TRUE(save_shown().done());

    clock.advance(std::chrono::seconds(later * period));
    const DEVICE_READINGS second = read();
    // Worked out from what the logger still holds: a second download of 500 would mean 650 - 500 =
    // 150 overwritten. With none overwritten the test would prove nothing.
    const std::size_t overwritten = first_read + later - second.reading_dates.size();
    ASSERT_GT(overwritten, 0U);
    const SaveOutcome outcome = save_shown();
    ASSERT_TRUE(outcome.done());
    EXPECT_EQ(outcome.kept_readings, int(overwritten));

    // Cleared so that the checks below see what the file holds and not the download.
    clear_loggers();
    ASSERT_TRUE(Open_Tag_File(outcome.file, 1));
    const DEVICE_READINGS& stored = Device_Readings.at(0);
    ASSERT_EQ(stored.reading_dates.size(), std::size_t{first_read + later});
    for (std::size_t reading = 0; reading < stored.reading_dates.size(); ++reading) {
        EXPECT_EQ(seconds_between(first.reading_dates.front(), stored.reading_dates[reading]),
                  std::int64_t(reading) * period);
        for (const int channel : {0, 2}) {
            // Indexes 0 and 2 are channels 1 and 3. With 150 overwritten, reading 149 is checked
            // against the first download and reading 150 against element 0 of the second.
            const float downloaded = reading < overwritten ? first.channel_values[channel][reading]
                                                           : second.channel_values[channel][reading - overwritten];
            EXPECT_NEAR(stored.channel_values[channel][reading], downloaded, 0.011) << channel << ' ' << reading;
        }
    }
    EXPECT_EQ(shown_logger()->Graph_Info[0].Comment1, "Door opened");
}

} // namespace
} // namespace zento::test
