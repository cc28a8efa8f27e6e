/*
 * Reads simulated loggers and checks the readings, the messages and what is left in memory after a
 * failure. A test gives the simulator a mission, may add a tamper function or a fault plan, and
 * then reads through the explorer's menu or by a direct call. Results are found in Device_Readings
 * and Device_Collection, where a new read puts its logger first. A download that fails must leave
 * no logger and no graph behind. The estimate of the remaining time is checked without a logger.
 */
#include "app/core/form_registry.h"
#include "app/core/log.h"
#include "app/core/settings.h"
#include "app/loggers/channel_scaling.h"
#include "app/loggers/device_collection.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/vt9000_logger.h"
#include "app/vt9000/live_monitor.h"
#include "app/vt9000/logger_records.h"
#include "app/vt9000/logger_status.h"
#include "app/vt9000/windows/hosted_control.h"
#include "app/vt9000/windows/read_logger.h"
#include "app/vt9000/windows/read_progress.h"
#include "controls/vt9000/command_codes.h"
#include "platform/files.h"
#include "tests/app/vt9000/explorer_test.h"
#include "tests/support/mutator.h"

namespace zento::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class Vt9000Read : public ExplorerTest {
protected:
    void download() { right_click(0, MenuItem::mnuVT9000_Download); }

    // Reads the set-up without the log. The reference leads into Device_Collection, so a test uses
    // it up before it reads again. The cast throws if the entry is of another class.
    const VT9000_Class& read(const sim::Vt9000Logger& device)
    {
        EXPECT_THAT(Read_VT9000_Logger(device.serial(), Vt9000ReadMode::Configuration), Succeeds());
        return dynamic_cast<VT9000_Class&>(*Device_Collection.at(0));
    }
};

TEST_F(Vt9000Read, ADownloadEndsInDatedReadingsInTheChannelsUnits)
{
    // Six samples of 10 seconds make one reading a minute, and the input rises by 60 / 30 = 2 in
    // that time, hence 8, 10 and 12. Channel 9 gives a fixed count of 13107, a fifth of 65535,
    // which comes out as 20.
    logger.recorder.inputs = [](int channel, double seconds) { return channel == 9 ? 13107 : 8 + seconds / 30; };
    logger.run_mission({.channels = {{.number = 3, .name = "Core", .alarm = true, .alarm_high = 11},
                                     {.number = 5, .type = 6, .scaled = true},
                                     {.number = 7,
                                      .type = 3,
                                      .linearisation = 0,
                                      .alarm_low = 4,
                                      .alarm_high = 12,
                                      .scaled = true,
                                      .units = "kPa"},
                                     {.number = 9, .scaled = true}},
                        .sample_seconds = 10,
                        .samples_per_reading = 6},
                       3);
    logger.unit.battery_low = true;
    // Leftovers of an earlier download: the new one must clear both flags but leave the older
    // tag's record alone.
    shown_download().data_saved = shown_download().data_in_file = true;
    shown_download().legacy_tag().Current_Tag_Info.logger_type = TYPE_VT451_V2;
    open_explorer();

    messages.expect("battery is low");
    download();

    EXPECT_THAT(shell.graphs, ElementsAre(GraphWindow::MultiTrace));
    EXPECT_FALSE(explorer->is_loaded() || shown_download().data_saved || shown_download().data_in_file);
    EXPECT_EQ(shown_download().legacy_tag().Current_Tag_Info.logger_type, TYPE_VT451_V2)
        << "the older tag's record is not this download's";
    EXPECT_EQ(shown_logger()->logger_type, TYPE_VT9000);
    const DEVICE_READINGS& readings = Device_Readings.at(0);
    ASSERT_EQ(readings.reading_dates.size(), 3U);
    EXPECT_EQ(time_of(readings.reading_dates[0]), QTime(9, 58));
    EXPECT_EQ(time_of(readings.reading_dates[2]), QTime(10, 0));
    const auto near = [](float value) { return FloatNear(value, 0.011f); };
    EXPECT_THAT(readings.channel_values[2], ElementsAre(near(8), near(10), near(12)));
    EXPECT_THAT(readings.channel_values[4], ElementsAre(near(8), near(10), near(12))) << "a thermistor is not scaled";
    // On 4 to 20 mA scaled to 0 to 100, the input 8 is (8 - 4) / 16 * 100 = 25, and 10 and 12 give
    // 37.5 and 50.
    EXPECT_THAT(readings.channel_values[6], ElementsAre(near(25), near(37.5), near(50)));
    EXPECT_THAT(readings.channel_values[8], ElementsAre(20, 20, 20));
    EXPECT_TRUE(readings.channel_values[0].empty());

    const VT9000_Class& object = *shown_logger_as<VT9000_Class>();
    EXPECT_EQ(object.Graph_Info[2].Descriptor, "CORE");
    // The last reading, 12, passes the channel's high alarm of 11.
    EXPECT_TRUE(object.Graph_Info[2].AlarmOccured);
    // The alarm is held twice: as 50 for the graph, and as the input's own 12 in the channel's
    // settings. Graph_Info counts from channel 1 and Universal_Input from channel 5, so index 6 of
    // one and index 2 of the other are both channel 7.
    EXPECT_THAT(object.Graph_Info[6].AlarmHi, near(50)) << "the line is drawn in the trace's unit";
    EXPECT_THAT(object.Universal_Input[2].Alarm_Hi, near(12));
    EXPECT_EQ(object.Universal_Input[1].Scaled_Units, "?");
    EXPECT_EQ(object.HorzLine_Info.size(), 3U);
}

TEST_F(Vt9000Read, AFailedAttemptIsRepeatedOnceWithoutAWord)
{
    logger.run_mission({}, 200);
    open_explorer();
    // The flag lives in the lambda: exchange returns false the first time alone, so one
    // calibration reply is cut short and the repeated attempt finds it whole.
    logger.tamper = [failed = false](const sim::Vt9000Frame& request, sim::Vt9000Frame& reply) mutable {
        if (request.code == vt9000::cREAD_USER_CAL && !std::exchange(failed, true))
            reply.data.chop(1);
    };
    download();
    EXPECT_EQ(Device_Readings.at(0).reading_dates.size(), 200U);
}

TEST_F(Vt9000Read, ALoggerIsReadWithoutTheExplorer)
{
    logger.run_mission({}, 200);
    EXPECT_THAT(Read_VT9000_Logger(logger.serial(), Vt9000ReadMode::Download), Succeeds());
    EXPECT_EQ(Device_Readings.at(0).reading_dates.size(), 200U);
    // Opening the explorer normally sets up the link, so a direct read has to do the same for
    // itself.
    EXPECT_EQ(ctlVT90001().Read_TimeOUT(), 50) << "the link is set up as the explorer sets it";
}

TEST_F(Vt9000Read, ADownloadThatFailsShowsNoPartOfTheLog)
{
    logger.run_mission({}, 900);
    open_explorer();
    for (const auto& [fault, text] : {std::pair{sim::Fault::Drop, "The logger did not answer. (19)"},
                                      {sim::Fault::Unplug, "The logger is no longer connected. (2)"}}) {
        // The plan counts the dump requests on record, so those of the previous fault must go, or
        // the second download would fail before it reached the log.
        logger.requests.clear();
        logger.set_fault_plan([this, fault = fault](int, QByteArray&) {
            // Lets the first dumps through, so that part of the log has already arrived when the
            // fault sets in. That part must not be shown.
            return std::ranges::count(logger.request_codes(), vt9000::cDUMP_LOG_USING_ADDRESS) > 4 ? fault
                                                                                                   : sim::Fault::None;
        });
        messages.expect(text);
        download();

        EXPECT_TRUE(shell.graphs.empty() && Device_Collection.empty());
        EXPECT_TRUE(explorer->isVisible() && explorer->isEnabled());
        EXPECT_FALSE(Is_Form_Loaded("frmNewGraphLoading"));
    }
}

TEST_F(Vt9000Read, ALogThatOverwritesItselfDuringTheDownloadSaysSoAndWhy)
{
    // The log holds 100 readings and has long wrapped after 240. With one reading an hour, each
    // dump request moves the clock on by 50 readings, so two requests are enough to replace the
    // whole log while it is being read.
    logger.run_mission({.channels = {{.number = 1}}, .sample_seconds = 3600, .log_size = 100, .wraps = true}, 240);
    logger.tamper = [this](const sim::Vt9000Frame& request, sim::Vt9000Frame&) {
        if (request.code == vt9000::cDUMP_LOG_USING_ADDRESS)
            clock.set_now(add_seconds(clock.precise_now(), 50 * seconds_per_hour));
    };
    open_explorer();
    messages.expect("The logger overwrote part of its log while it was being downloaded. Download it again. (28)");
    download();

    EXPECT_TRUE(shell.graphs.empty() && Device_Collection.empty());
    // The message tells the user what to do; the figures behind it go to the log file.
    EXPECT_TRUE(read_file(log_file_path()).contains("readings during the download, which overwrote more than"));
}

TEST_F(Vt9000Read, AChannelOfAnUnknownInputTypeKeepsItsCounts)
{
    logger.recorder.inputs = [](int channel, double seconds) { return channel == 5 ? 1000 + seconds / 60 : 8.0; };
    logger.run_mission({.channels = {{.number = 3}, {.number = 5, .name = "Odd", .type = 12}}}, 3);
    open_explorer();
    download();

    const DEVICE_READINGS& readings = Device_Readings.at(0);
    // Without a known type there is no unit to convert to, so the counts pass through as they are,
    // 1000 to 1002, and channel 3 beside it is still converted.
    EXPECT_THAT(readings.channel_values[4], ElementsAre(1000, 1001, 1002));
    EXPECT_THAT(readings.channel_values[2], testing::Each(FloatNear(8, 0.01f)));
    EXPECT_FALSE(has_known_input_type(*shown_logger(), 5));
}

// The logger waits for the answer to each packet, so no box may open on the way.
TEST_F(Vt9000Read, DamagedPacketsOfAStreamOpenNoBox)
{
    // Makes the logger send its log as a stream of packets instead of answering requests by
    // address.
    logger.unit.dumps_by_address = false;
    logger.run_mission({}, 900);
    open_explorer();
    logger.set_fault_plan(
        [](int number, QByteArray&) { return number % 7 == 3 ? sim::Fault::Corrupt : sim::Fault::None; });
    download();
    EXPECT_EQ(Device_Readings.at(0).reading_dates.size(), 900U);
}

TEST_F(Vt9000Read, WhatWentWrongIsToldOnceAfterTheLastAttempt)
{
    logger.unit.dumps_by_address = false;
    logger.run_mission({}, 900);
    open_explorer();
    // One damaged reply is followed by lasting silence. Both errors appear in one message, each
    // named once, and the one that recurs carries its count.
    logger.set_fault_plan([](int number, QByteArray&) {
        return number == 30 ? sim::Fault::Corrupt : number > 35 ? sim::Fault::Drop : sim::Fault::None;
    });
    messages.expect("A reply arrived damaged. (25)\nThe logger did not answer. (19) (2 times)");
    download();
    EXPECT_TRUE(shell.graphs.empty() && Device_Collection.empty());
    EXPECT_THAT(read_file(log_file_path()).toStdString(),
                testing::HasSubstr("The logger did not answer. (19): FT Error = 19: no reply to command"))
        << "with the control's reason";
}

TEST_F(Vt9000Read, ALoggerWithoutASetUpGetsTheDefaults)
{
    const sim::Vt9000Mission stored{.channels = {{.number = 5, .name = "Five"}, {.number = 6, .name = "Six"}}};
    sim::Vt9000Logger old("QM17", 17);
    // The older logger is given the same named channels, yet is expected to come back with default
    // names: index 1 is channel 6, which reads CH6 and not Six.
    old.recorder.configure(stored);
    logger.recorder.configure({.channels = {}});
    // The text is left in the logger although it has no set-up, and must not be taken for the
    // user's manifest.
    logger.set_manifests("stale", "stale");
    open_explorer();

    EXPECT_EQ(read(logger).UserManifestText, "");
    EXPECT_EQ(read(logger).HorzLine_Info.size(), 1U) << "even without an enabled channel";
    EXPECT_TRUE(read(logger).Universal_Input[3].Scaling_Enabled);
    EXPECT_EQ(read(old).Universal_Input[1].ID_String, "CH6");
    EXPECT_EQ(read(old).Temp_Hum_Input[2].Alarm_Hi, 60);
    EXPECT_EQ(read(old).Log_Params.StoreMultiplier, 6);

    logger.recorder.configure(stored);
    logger.recorder.state = sim::Vt9000Recorder::Nap;
    EXPECT_EQ(read(logger).Universal_Input[0].ID_String, "CH5");
    EXPECT_EQ(read(logger).Universal_Input[1].ID_String, "SIX");

    // A calibration lasts one year, so the one of 2 January 2020 ended on 2 January 2021. The
    // warning comes during the read and has to be expected before it.
    logger.set_calibration_date(day_number(QDate(2020, 1, 2)));
    messages.expect("02/01/2020 expired on 02/01/2021");
    read(logger);
}

TEST_F(Vt9000Read, SoundFramesOfNonsenseCanBeListedPolledAndRead)
{
    logger.run_mission({.channels = {{.number = 1}, {.number = 5, .type = 3, .scaled = true}, {.number = 9}}}, 20);
    Mutator mutator(1);
    logger.tamper = [&](const sim::Vt9000Frame&, sim::Vt9000Frame& reply) {
        // Scrambles once for every 16 bytes begun, so longer replies are damaged in more places:
        // 40 bytes get three passes if their length stays the same. An empty reply is left as it
        // is.
        for (qsizetype done = 0; done < reply.data.size(); done += 16)
            reply.data = mutator.scrambled(reply.data);
    };
    for (int round = 0; round < 60; ++round) {
        Vt9000Records records{.serial = logger.serial()};
        // Nonsense may or may not be accepted as a configuration. A logger is made from it only
        // when it is, and must then have its 9 channels.
        if (read_configuration(ctlVT90001(), records, [](int) {})) {
            EXPECT_EQ(make_logger(records, clock.now()).Graph_Info.size(), 9U) << round;
        }

        // Checked after a failed read too, when the records may be partly filled: the texts must
        // never be empty.
        const Vt9000Activity activity{records.state, records.parameters, records.alarms};
        EXPECT_FALSE(activity.status_text().isEmpty() || activity.readings_text().isEmpty()) << round;

        LiveMonitor monitor(logger.serial());
        monitor.Poll_RealTime_Values(ctlVT90001());
        // The rows do not depend on what the poll brought; there are 9 even when the values make
        // no sense.
        EXPECT_EQ(monitor.rows().size(), 9U) << round;
    }
}

TEST(Vt9000Progress, TheRemainingTimeFollowsThePaceOfWhatHasBeenMoved)
{
    // The arguments are the total, where the move began, where it stands and the time taken. Here
    // 25,000 moved in 30 s and 75,000 are left, so 90 s remain. What was there before the start
    // must not count, or the pace would look faster than it is.
    EXPECT_EQ(remaining_time(102'048, 2'048, 27'048, 30s), 90s);
    EXPECT_EQ(remaining_time(40'000, 0, 10'000, 30s), 90s);
    EXPECT_EQ(remaining_time(200'000, 0, 1'000, 1s), 199s);
    EXPECT_EQ(remaining_time(12'000, 0, 1'200, 200ms), 1800ms) << "a 2 s dump is not said to take 12 s";
    EXPECT_EQ(remaining_time(12'000, 0, 12'000, 2s), 0s);
    EXPECT_EQ(remaining_time(7, 7, 7, 0s), std::nullopt) << "nothing moved, nothing to judge by";
    // Time has passed but nothing has moved, so there is no pace to divide by and no estimate is
    // given.
    EXPECT_EQ(remaining_time(12'000, 0, 0, 1s), std::nullopt);
}

} // namespace
} // namespace zento::test
