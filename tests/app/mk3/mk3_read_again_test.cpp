/*
 * Takes one tag through a read, a save, a later read, a second save and a reopening, then compares
 * the reopened file with the later read. The steps share the global Device_Readings and the shown
 * logger, so clear_loggers comes before the second read and before the opening. The notes are set
 * between a read and its save, which is handed that logger.
 */
#include "app/core/settings.h"
#include "app/loggers/device_collection.h"
#include "app/reading/windows/read_command.h"
#include "app/store/multi_file.h"
#include "app/store/windows/open_command.h"
#include "platform/files.h"
#include "tests/support/loggers/mk3_reader_test.h"

namespace zento::test {
namespace {

constexpr int interval = seconds_per_hour;

/// A logging Mk3 tag read, saved with a comment and a line, read again later and saved again.
TEST_F(Mk3ReaderTest, AMk3TagReadAgainKeepsEveryReadingCommentAndLine)
{
    Software_Settings.logger_file_folder = sandbox.path("Logger Files");
    make_folder(Software_Settings.logger_file_folder);
    // Integer division gives whole hours since the issue, cycling from 0 to 12: hour 12 gives 12,
    // hour 13 gives 0.
    tag.temperature = [&](std::int64_t second) { return double((second - tag.start.issued) / interval % 13); };
    tag.log_since(interval, 40);
    Read_Tag();
    ASSERT_EQ(Device_Readings.at(0).reading_dates.size(), 40U);
    shown_logger()->Graph_Info[0].Comment1 = "Door opened";
    shown_logger()->Graph_Info[0].Comment1PositionX = Device_Readings[0].reading_dates[3];
    shown_logger()->HorzLine_Info[0].Horizontal_Line_A_Value = 8;
    shown_logger()->HorzLine_Info[0].Horizontal_Line_A_Comment = "Upper limit";
    ASSERT_TRUE(Save_Multi_dB_File(shown_download(), *shown_logger(), Device_Readings[0]).done());

    clock.advance(std::chrono::seconds(25 * interval));
    clear_loggers();
    Read_Tag();
    // A copy, because Device_Readings is cleared and then filled from the file before the two are
    // compared.
    const DEVICE_READINGS later = Device_Readings.at(0);
    ASSERT_EQ(later.reading_dates.size(), 65U);
    shown_logger()->Graph_Info[0].Comment2 = "Unloaded";
    const SaveOutcome outcome = Save_Multi_dB_File(shown_download(), *shown_logger(), Device_Readings[0]);
    ASSERT_TRUE(outcome.done());
    EXPECT_EQ(outcome.kept_readings, 0);

    clear_loggers();
    ASSERT_TRUE(Open_Tag_File(outcome.file, 1));
    const DEVICE_READINGS& stored = Device_Readings[0];
    ASSERT_EQ(stored.reading_dates.size(), later.reading_dates.size());
    for (std::size_t reading = 0; reading < later.reading_dates.size(); ++reading) {
        EXPECT_EQ(seconds_between(later.reading_dates[reading], stored.reading_dates[reading]), 0) << reading;
        // Stored as a count over -110 to 110 degrees.
        EXPECT_NEAR(stored.channel_values[0][reading], later.channel_values[0][reading], 0.002) << reading;
    }
    // Comment1 and the line were set before the first save and not again, so they can reach this
    // file through that save alone.
    EXPECT_EQ(shown_logger()->Graph_Info[0].Comment1, "Door opened");
    EXPECT_EQ(shown_logger()->Graph_Info[0].Comment2, "Unloaded");
    EXPECT_EQ(shown_logger()->HorzLine_Info[0].Horizontal_Line_A_Comment, "Upper limit");
}

} // namespace
} // namespace zento::test
