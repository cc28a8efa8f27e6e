/*
 * Plays a logger that keeps recording between two downloads, and asserts when the store joins them
 * into one mission. Both downloads are cut from the same sample log, so they agree wherever they
 * overlap. When times, values, settings and annotations fit, the save merges them in the stored
 * file and also updates the download just read. When something differs, the stored file stays
 * untouched and the new download goes to a file whose name ends in " (2)"; a stored download that
 * fails its check is set aside instead. Results are mostly judged by reopening the file into the
 * shared `Device_Readings` and `shown_download()`.
 */
#include "app/loggers/ibutton_logger.h"
#include "app/loggers/vt9000_logger.h"
#include "app/store/probe.h"
#include "app/store/stored_readings.h"
#include "tests/app/store/store_test.h"

#include <cmath>

namespace zento::test {
namespace {

using testing::ElementsAre;

/// A running logger read twice: the second download lacks the readings that the logger overwrote in between.
class SameMission : public StoreTest {
protected:
    // The three numbers belong together: 20 + 60 = 80. A first download holds readings 0 to 59 of
    // the mission and a second 20 to 79, so they share the 40 readings from 20 to 59, and a merge
    // of both gives all 80.
    static constexpr int whole_log = 80;
    static constexpr int overwritten = 20;
    static constexpr int held = 60;

    /// The readings from `first` to `first + count` of one mission.
    static SampleDownload part(int type, int first, int count, DayNumber issued = sample_issue_time)
    {
        // The whole log is made first and then cut, so two parts of one mission have the same time
        // and value for the same reading. The sum `first + count` must not exceed 80.
        SampleDownload download = sample_download(type, whole_log, issued);
        // An empty vector belongs to a channel without readings and stays empty, as an iterator
        // moved past its end would be invalid. The new vector is complete before it replaces the
        // old one, from which it copies.
        const auto keep = [&](auto& values) {
            if (!values.empty())
                values = {values.begin() + first, values.begin() + first + count};
        };
        keep(download.readings.reading_dates);
        for (std::vector<float>& values : download.readings.channel_values)
            keep(values);
        return download;
    }

    // Day numbers are fractions in floating point, so two paths to the same time can differ in the
    // last digits. Whole seconds compare exactly: 45000.5 days give 3,888,043,200.
    static std::vector<std::int64_t> seconds(const std::vector<DayNumber>& dates)
    {
        std::vector<std::int64_t> result;
        result.reserve(dates.size());
        for (const DayNumber date : dates)
            result.push_back(std::llround(date * 86400));
        return result;
    }
};

TEST_F(SameMission, ASecondDownloadKeepsTheOverwrittenReadingsAndTheAnnotations)
{
    for (const int type : {TYPE_VT9000, TYPE_VT61T, TYPE_VT64TH, TYPE_VT450_MK3}) {
        SCOPED_TRACE(type);
        const SampleDownload first = part(type, 0, held);
        first.logger->Graph_Info[0].Comment1 = "Door opened";
        // The sixth reading is one of the 20 that the second download lacks, so the comment hangs
        // on a time that only the stored download knows.
        first.logger->Graph_Info[0].Comment1PositionX = first.readings.reading_dates[5];
        first.logger->HorzLine_Info[0].Horizontal_Line_A_Value = 8;
        first.logger->HorzLine_Info[0].Horizontal_Line_A_Comment = "Upper limit";
        shown_download().graph_title = "Lorry 4";
        const QString path = save(first);

        const SampleDownload second = part(type, overwritten, held);
        // Uses the other comment of the channel, so that both fit into the merged download and
        // neither replaces the other.
        second.logger->Graph_Info[0].Comment2 = "Unloaded";
        // The title has to come from the stored download, since the second one brings none.
        shown_download().graph_title.clear();
        messages.expect(QString("%1 earlier reading").arg(overwritten));
        ASSERT_TRUE(try_to_save(second));
        // The save also writes into the logger it was given. The screen shows that logger, so it
        // would otherwise lack the comment until the file is opened again.
        EXPECT_EQ(second.logger->Graph_Info[0].Comment1, "Door opened"); // and so shown at once

        const Logger* reopened = open(path);
        ASSERT_TRUE(reopened);
        const SampleDownload whole = part(type, 0, whole_log);
        // All 80 times, in order and without duplicates for the 40 that both downloads hold.
        EXPECT_EQ(seconds(Device_Readings[0].reading_dates), seconds(whole.readings.reading_dates));
        for (std::size_t channel = 0; channel < reopened->Graph_Info.size(); ++channel) {
            // Only channels on the graph are held to the 80 readings; the others may have none.
            if (reopened->Graph_Info[channel].ShowOnGraph) {
                EXPECT_EQ(Device_Readings[0].channel_values[channel].size(), std::size_t{whole_log});
            }
        }
        EXPECT_EQ(reopened->Graph_Info[0].Comment1, "Door opened");
        EXPECT_EQ(reopened->Graph_Info[0].Comment2, "Unloaded");
        EXPECT_EQ(reopened->HorzLine_Info[0].Horizontal_Line_A_Comment, "Upper limit");
        EXPECT_EQ(shown_download().graph_title, "Lorry 4");
        // The next type has to start without the file of this one.
        remove_file(path);
    }
}

TEST_F(SameMission, TheFirstReadingsReadBackExactlyAsTheyWereStored)
{
    const SampleDownload first = part(TYPE_VT9000, 0, held);
    const QString path = save(first);
    ASSERT_TRUE(open(path));
    // A copy, because the next open fills `Device_Readings[0]` anew. It is taken from the file and
    // not from `first`, so what is compared is the value as stored, with any rounding that storing
    // brings.
    const DEVICE_READINGS stored = Device_Readings[0];

    messages.expect("earlier reading");
    ASSERT_TRUE(try_to_save(part(TYPE_VT9000, overwritten, held)));
    ASSERT_TRUE(open(path));
    for (std::size_t channel = 0; channel < stored.channel_values.size(); ++channel) {
        const std::vector<float>& values = Device_Readings[0].channel_values[channel];
        // `std::equal` with three iterators reads as many values from the second range as the
        // first one holds, so a shorter channel would be read past its end. After the merge there
        // are 80 values against 60.
        ASSERT_GE(values.size(), stored.channel_values[channel].size());
        EXPECT_TRUE(
            std::equal(stored.channel_values[channel].begin(), stored.channel_values[channel].end(), values.begin()))
            << channel;
    }
}

TEST_F(SameMission, AReReadKeepsTheStoredTitleUnlessTheUserGaveItAnother)
{
    struct Case {
        const char* what;
        QString fresh_title; // as the graph shows a fresh download
        bool chosen;
        QString stored_afterwards;
    };
    // The flag decides, not the text: the first title is not empty, yet gives way to "Lorry 4"
    // because the user did not choose it.
    for (const Case& test : {Case{"the graph's own", "Location : Cold room 2", false, "Lorry 4"},
                             Case{"none", "", false, "Lorry 4"}, Case{"the user's", "Lorry 5", true, "Lorry 5"}}) {
        SCOPED_TRACE(test.what);
        shown_download().graph_title = "Lorry 4";
        const QString path = save(part(TYPE_VT9000, 0, held));

        shown_download().graph_title = test.fresh_title;
        shown_download().graph_title_chosen = test.chosen;
        messages.expect("earlier reading");
        ASSERT_TRUE(try_to_save(part(TYPE_VT9000, overwritten, held)));
        EXPECT_EQ(shown_download().graph_title, test.stored_afterwards); // and so shown at once
        ASSERT_TRUE(open(path));
        EXPECT_EQ(shown_download().graph_title, test.stored_afterwards);
        // The shown download outlives the round, so a flag left set would make the title of the
        // next save count as chosen. The title itself is set anew at the top of the loop.
        shown_download().graph_title_chosen = false;
        remove_file(path);
    }
}

TEST_F(SameMission, AnotherMissionUnderTheSameKeyGoesToAFreshFileAndLeavesTheStoredOneAlone)
{
    struct Case {
        const char* what;
        int type;
        std::function<void(SampleDownload&)> change;
        const char* why = "it is another mission"; ///< as the save tells it
    };
    // Moves all times by the same amount, so the interval stays and only the place in time
    // changes.
    const auto shift = [](SampleDownload& download, double seconds) {
        for (DayNumber& date : download.readings.reading_dates)
            date = add_seconds(date, seconds);
    };
    // As a logger tells it, so that the two missions end apart.
    const auto ends_at_its_last_reading = [](SampleDownload& download) {
        // Only a 1-Wire logger has this field; for another type `as` gives null and nothing
        // happens. It has to run after the change, or it would take the end from the old times.
        if (auto* onewire = download.logger->as<iButton_Class>())
            onewire->Log_Params.Last_Reading = download.readings.reading_dates.back();
    };
    // The single readings changed below lie in the overlap, which is index 0 to 39 of the second
    // download. Index 30, from `held / 2`, is reading 50 of the mission, and index 0 is reading
    // 20. From index 40 on there would be no stored reading to contradict.
    const Case cases[] = {
        {"another interval", TYPE_VT61T,
         [&](SampleDownload& download) {
             auto& log = download.logger->as<iButton_Class>()->Log_Params;
             log.Sample_Rate *= 2;
             // The first reading comes one interval after the issue, and with the doubled interval
             // two after it: index 0 gets 2 intervals, index 1 gets 4.
             for (std::size_t index = 0; index < download.readings.reading_dates.size(); ++index)
                 download.readings.reading_dates[index] =
                     add_seconds(sample_issue_time, 2.0 * sample_interval_seconds * double(index + 1));
         }},
        {"another store multiplier", TYPE_VT9000,
         [](SampleDownload& download) {
             auto& log = download.logger->as<VT9000_Class>()->Log_Params;
             // The product of rate and multiplier stays the same, so only the way it is divided
             // differs. A rate of 10 with a multiplier of 3 becomes 30 with 1. The rate has to be
             // changed first, while the old multiplier is still there.
             log.Sample_Rate *= log.StoreMultiplier;
             log.StoreMultiplier = 1;
         }},
        {"a clock moved by 17 s", TYPE_VT61T, [&](SampleDownload& download) { shift(download, 17); }},
        // On the grid of the stored one, but its readings are not those that the stored one holds at the same times.
        {"a clock moved by one interval", TYPE_VT61T,
         [&](SampleDownload& download) { shift(download, sample_interval_seconds); }},
        {"another reading", TYPE_VT9000,
         [](SampleDownload& download) { download.readings.channel_values[0][held / 2] += 0.5F; }},
        {"a reading other in its last bit", TYPE_VT64TH,
         [](SampleDownload& download) {
             float& reading = download.readings.channel_values[1][0];
             // The nearest float in the direction of 100, the smallest change there is, so a
             // comparison with any tolerance would miss it.
             reading = std::nextafter(reading, 100.0F);
         },
         "another reading of CH2"},
        {"a reading in alarm otherwise", TYPE_VT450_MK3,
         [](SampleDownload& download) {
             // The readings stay equal; only the limits against which they are judged differ from
             // those of the stored download.
             Graph_Information& info = download.logger->Graph_Info[0];
             info.AlarmsEnabled = true;
             info.AlarmHi = 5;
             info.AlarmLo = -10;
         },
         "in alarm otherwise"},
        {"more than two comments", TYPE_VT61T,
         [](SampleDownload& download) { download.logger->Graph_Info[0].Comment1 = "Unloaded"; },
         "more than two comments"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const SampleDownload first = part(test.type, 0, held);
        first.logger->Graph_Info[0].Comment1 = "Door opened";
        // Both comments of the channel are now taken, so the last case, which brings a third,
        // cannot be merged.
        first.logger->Graph_Info[0].Comment2 = "Door shut";
        const QString path = save(first);
        const QByteArray before = read_file(path);

        SampleDownload second = part(test.type, overwritten, held);
        test.change(second);
        ends_at_its_last_reading(second);
        const QString fresh = QFileInfo(path).completeBaseName() + " (2).SDB";
        messages.expect("has been left as it was, and the download is saved in the new file " + fresh);
        messages.expect("Data Saved");
        ASSERT_TRUE(try_to_save(second));
        // "Data Saved" is the last message, so the reason stands in the one before it.
        EXPECT_TRUE(messages.shown.at(messages.shown.size() - 2).text.contains(test.why));
        EXPECT_TRUE(read_file(path) == before);
        // The comments of the stored mission must not pass into another one. The first comment is
        // not tested, because the last case sets it itself.
        EXPECT_EQ(second.logger->Graph_Info[0].Comment2, "");
        ASSERT_TRUE(open(folder + '/' + fresh));
        EXPECT_EQ(seconds(Device_Readings[0].reading_dates), seconds(second.readings.reading_dates));

        // Read again, the second mission goes to its own file.
        SampleDownload again = part(test.type, overwritten, held);
        test.change(again);
        ends_at_its_last_reading(again);
        messages.expect("has been left as it was, and the download is saved in the new file " + fresh);
        messages.expect("Data Saved");
        ASSERT_TRUE(try_to_save(again));
        // The store must look beyond the file of the plain name, and find that the numbered one
        // holds this mission. A third file would fail the list below.
        EXPECT_TRUE(read_file(path) == before);
        EXPECT_THAT(files_in(""), testing::UnorderedElementsAre(QFileInfo(path).fileName(), fresh));

        // File > Open File lists both.
        std::vector<QString> listed;
        for (const ListedDownload& download : list_tag_files(folder, {formats_of_family(family_all), 0, 1e6}).downloads)
            listed.push_back(QFileInfo(download.path).fileName());
        EXPECT_THAT(listed, testing::UnorderedElementsAre(QFileInfo(path).fileName(), fresh));

        // Its readings are stored, so an issue does not ask for them.
        EXPECT_EQ(std::llround(last_stored_reading(*again.logger).value_or(0) * 86400),
                  std::llround(again.readings.reading_dates.back() * 86400));
        // Nor when the other file cannot be read.
        set_read_only(path, false);
        write_file(path, "garbled");
        EXPECT_EQ(std::llround(last_stored_reading(*again.logger).value_or(0) * 86400),
                  std::llround(again.readings.reading_dates.back() * 86400));
        remove_file(path);
        remove_file(folder + '/' + fresh);
    }
}

TEST_F(SameMission, AMissionAcrossTheTopOfTheSignedSecondsIsMergedInOrderAndKeepsTheLaterAlarm)
{
    // 19 January 2068, 03:14:08 is 2^31 seconds after 2000; the mission starts half an hour before.
    const DayNumber issued = add_seconds(epoch_2000, 2147483648.0 - 30 * 60);
    const QString path = save(part(TYPE_VT61T, 0, held, issued));

    const SampleDownload later = part(TYPE_VT61T, overwritten, held, issued);
    // Only the later download knows of the alarm, so the merge must take it from there and not
    // keep the stored state.
    later.logger->Graph_Info[0].AlarmOccured = true;
    messages.expect("earlier reading");
    ASSERT_TRUE(try_to_save(later));
    ASSERT_TRUE(open(path));
    EXPECT_EQ(seconds(Device_Readings[0].reading_dates),
              seconds(part(TYPE_VT61T, 0, whole_log, issued).readings.reading_dates));
    EXPECT_TRUE(shown_logger()->Graph_Info[0].AlarmOccured);
}

TEST_F(SameMission, AnEarlierDownloadSavedAfterTheLaterOneKeepsTheMissionAsItStands)
{
    // Another program on the folder read the logger later, and saved first; its download tells of an alarm.
    const SampleDownload later = part(TYPE_VT61T, overwritten, held);
    later.logger->Graph_Info[0].AlarmOccured = true;
    const QString path = save(later);

    const SampleDownload earlier = part(TYPE_VT61T, 0, held);
    // No message about earlier readings is expected here, unlike in a merge in the usual order.
    messages.expect("Data Saved");
    ASSERT_TRUE(try_to_save(earlier));
    ASSERT_TRUE(open(path));
    EXPECT_EQ(seconds(Device_Readings[0].reading_dates),
              seconds(part(TYPE_VT61T, 0, whole_log).readings.reading_dates));
    // The download saved last has no alarm, and must not clear the one already stored.
    EXPECT_TRUE(shown_logger()->Graph_Info[0].AlarmOccured);
}

TEST_F(SameMission, AStoredDownloadThatFailsItsCheckIsNeverMergedIntoAFreshOneButSetAsideWhole)
{
    const TAG_FILE_CANDIDATE format = *current_format(TYPE_VT61T);
    const QString path = save(part(TYPE_VT61T, 0, held));
    // A reading of the stored download changes behind the store's back, so that its check no longer matches.
    QByteArray values = Database(path, format.password(), Database::Access::Read)
                            .select(logger_table, {"LOGGED_DATA_Y_CH1"})
                            .front()
                            .bytes("LOGGED_DATA_Y_CH1");
    // Swaps one digit for another, so the string keeps its length and stays readable, and only the
    // check can find the change.
    values[0] = values[0] == '0' ? '1' : '0';
    tamper(path, format, "LOGGED_DATA_Y_CH1", Cell(values));
    const QByteArray damaged = read_file(path);

    messages.expect("failed its checks");
    messages.expect("Data Saved");
    ASSERT_TRUE(try_to_save(part(TYPE_VT61T, overwritten, held)));
    const QStringList set_aside = files_in("Bad Files");
    ASSERT_EQ(set_aside.size(), 1);
    EXPECT_TRUE(read_file(folder + "/Bad Files/" + set_aside[0]) == damaged);
    ASSERT_TRUE(open(path));
    EXPECT_FALSE(shown_download().checksum_failed);
    // 60 and not 80: the readings of the damaged download are not taken over, not even those the
    // fresh one lacks.
    EXPECT_EQ(Device_Readings[0].reading_dates.size(), std::size_t{held});
}

} // namespace
} // namespace zento::test
