/*
 * Runs the 1-Wire control against simulated logger chips behind a simulated adapter. A test
 * attaches a chip, gives it functions that yield its readings, runs a mission, and compares what
 * the control downloads with the same functions. The control works in a session: GetStatus finds
 * the chip and reads its registers, and the download and the other commands build on that. Chips
 * are changed by marking one as present and the rest as absent. Time is the sandbox's clock, which
 * the tests move on by hand. The last tests cover the kernel's 1-Wire files, long leads and a
 * comparison with OWFS.
 */
#include "controls/onewire/vt61t.h"

#include "controls/onewire/factory_correction.h"
#include "controls/onewire/kernel_adapter.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/ports.h"
#include "sim/onewire/ds1921.h"
#include "sim/onewire/ds1922.h"
#include "sim/onewire/ds9097u.h"
#include "tests/support/mutator.h"
#include "tests/support/sandbox.h"

#include <QCoreApplication>

#include <owcapi.h>

#include <future>

namespace zento::test {
namespace {

using namespace onewire;
using sim::Ds1921;
using sim::Ds1922;
using testing::FloatNear;
using testing::Pointwise;

/// Exact at either resolution, and with a period that no log size shares.
double staircase(int reading)
{
    // The values climb from 20 to 61 in steps of a half and then start over, so a log that is
    // shifted or wrongly unrolled differs from the expected one.
    return 20 + reading % 83 / 2.0;
}

class OneWire : public SandboxTest {
protected:
    OneWire()
    {
        assign_com_port(3, adapter.port());
        control.set_port(5, 3);
        control.AllowDS1923 = true;
    }

    template <typename Chip, typename... Arguments>
    Chip& logging(const sim::ButtonMission& mission, Arguments... arguments)
    {
        Chip& chip = adapter.attach<Chip>(arguments...);
        // The functions are set before the mission runs, since its readings come from them.
        // Humidity is the same staircase seven readings ahead, so that swapped or misaligned
        // channels show up.
        chip.temperature = staircase;
        chip.raw_humidity = [](int reading) { return staircase(reading + 7); };
        chip.run_mission(mission);
        return chip;
    }

    ButtonLog download()
    {
        // The status must be read first, because the download relies on the session it opens. The
        // log is returned even after a failed expectation, so a caller's comparison fails as well.
        ButtonLog log;
        EXPECT_TRUE(control.GetStatus());
        EXPECT_TRUE(control.download(log));
        return log;
    }

    // The readings from `first` up to but not including `end`, as floats like those in the log.
    static std::vector<float> readings(int first, int end)
    {
        std::vector<float> values;
        for (int reading = first; reading < end; ++reading)
            values.push_back(float(staircase(reading)));
        return values;
    }

    sim::Ds9097u adapter;
    VT61T control;
    const QString password = VT61T::engineering_password();
};

TEST_F(OneWire, LogsComeOutInOrderAndDated)
{
    // The first reading left follows from the size of the log. A DS1921G holds 2048 and stops
    // there without rollover. The DS1922 kinds hold 8192, halved at high resolution and halved
    // again when humidity is logged too: 2500 readings with both leave 2500 - 2048 = 452 as the
    // first.
    const struct {
        int kind; ///< 0 for the DS1921G.
        sim::ButtonMission mission;
        int first;
        int end;
    } cases[] = {
        {0, {.readings = 100}, 0, 100},
        {0, {.readings = 2100}, 0, 2048},
        {0, {.readings = 5000, .rollover = true}, 5000 - 2048, 5000},
        {Ds1922::DS1922L, {.readings = 9000, .rollover = true}, 9000 - 8192, 9000},
        {Ds1922::DS1922T, {.readings = 8192, .rollover = true, .high_resolution = true}, 4096, 8192},
        {Ds1922::DS1922E, {.interval_seconds = 86400, .readings = 33}, 0, 33},
        {Ds1922::DS1923, {.readings = 4100, .rollover = true, .humidity = true}, 4, 4100},
        {Ds1922::DS1923, {.readings = 2500, .rollover = true, .high_resolution = true, .humidity = true}, 452, 2500},
        // Started by an alarm, which the first reading trips: the chip counts 10 and 5000.
        {Ds1922::DS1922L, {.readings = 11, .start_on_alarm = true}, 0, 11},
        {Ds1922::DS1922L,
         {.readings = 5001, .rollover = true, .high_resolution = true, .start_on_alarm = true},
         905,
         5001},
        {Ds1922::DS1922L, {.readings = 5000, .rollover = true, .high_resolution = true}, 904, 5000},
    };
    for (const auto& [kind, mission, first, end] : cases) {
        SCOPED_TRACE(mission.readings);
        clock.set_now(day_number(QDate(2026, 6, 15), QTime(10, 0)));
        // The last reading falls on the present moment, so the mission began one interval less
        // than the number of readings ago: 100 readings lie 99 intervals back.
        const DayNumber stamp = add_seconds(clock.now(), -(mission.readings - 1.0) * mission.interval_seconds);
        sim::Button* chip = nullptr;
        if (kind == 0)
            chip = &logging<Ds1921>(mission);
        else
            chip = &logging<Ds1922>(mission, Ds1922::Kind(kind));

        const ButtonLog log = download();
        EXPECT_EQ(control.romID(), chip->engraved_id());
        EXPECT_EQ(log.temperature, readings(first, end));
        EXPECT_EQ(log.rolled_over, first > 0);
        // After a rollover the log must be dated from the oldest reading still held, not from the
        // start of the mission.
        EXPECT_EQ(seconds_between(stamp, log.first_reading), first * mission.interval_seconds);
        std::vector<float> humidities;
        for (int reading = first; reading < end && mission.humidity; ++reading)
            humidities.push_back(float(humidity_compensated(staircase(reading + 7), staircase(reading))));
        // Without humidity in the mission both sides are empty. The low resolution is far coarser,
        // hence the wider tolerance.
        EXPECT_THAT(log.humidity, Pointwise(FloatNear(mission.high_resolution ? 0.05F : 0.8F), humidities));
        // The chip stays attached but silent, so that the next case finds its own chip alone.
        chip->set_present(false);
    }
}

TEST_F(OneWire, ReadingsOverwrittenDuringTheDownloadAreLeftOut)
{
    logging<Ds1922>({.interval_seconds = 1, .readings = 9000, .rollover = true});
    // The clock moves during the download, and with one reading a second the chip goes on
    // overwriting its oldest ones meanwhile.
    QObject::connect(&control, &VT61T::UpgradeProgressBar, [this] { clock.advance(200ms); });

    const ButtonLog log = download();
    const int first = int(seconds_between(control.status().mission_stamp, log.first_reading));
    // When the download begins, reading 9000 - 8192 = 808 is the oldest held. The log must start
    // after 858, so more than 50 readings that were there at the beginning have been left out.
    EXPECT_GT(first, 9000 - 8192 + 50);
    EXPECT_EQ(log.temperature, readings(first, control.status().readings_taken));
}

TEST_F(OneWire, AFaultAtAnyReplyGivesTheExactLogOrAnError)
{
    // The log must stay at exactly 70 readings through all the rounds, and an interval of 15300 s,
    // or 255 minutes, keeps the next one far off.
    auto& chip = logging<Ds1921>({.interval_seconds = 15300, .readings = 70});
    adapter.set_fault_delay(700ms);
    download();
    // The undisturbed run shows how many replies there are to spoil. Closing the port before each
    // later run makes it begin with the same first exchange, so that a reply number means the same
    // step again.
    const int replies = adapter.reply_count();

    for (int reply = 0; reply < replies; ++reply) {
        for (const auto fault : {sim::Fault::Drop, sim::Fault::Corrupt, sim::Fault::Truncate, sim::Fault::Delay}) {
            SCOPED_TRACE(testing::Message() << "reply " << reply << ", fault " << int(fault));
            control.ClosePort();
            adapter.fail_reply(reply, fault);
            EXPECT_EQ(download().temperature, readings(0, 70));
            // Longer than the fault delay of 700 ms, so a late reply has come in before the next
            // round begins.
            clock.pause(1s);
        }

        for (const bool unplug : {false, true}) {
            control.ClosePort();
            adapter.set_fault_plan([&](int number, QByteArray&) {
                // With `unplug` false the chip vanishes from this reply on and stays away. With
                // `unplug` true the chip remains and the adapter itself goes.
                chip.set_present(unplug || number < reply);
                return unplug && number == reply ? sim::Fault::Unplug : sim::Fault::None;
            });
            ButtonLog log;
            DeviceStatus status = control.GetStatus();
            if (status)
                status = control.download(log);
            const bool succeeded = status.ok();
            // A failed download must leave the log empty and not partly filled, and a reason must
            // be given exactly when it fails.
            EXPECT_EQ(log.temperature, succeeded ? readings(0, 70) : std::vector<float>());
            EXPECT_EQ(status.reason.isEmpty(), succeeded);
            adapter.plug_in();
            chip.set_present(true);
        }
    }
}

TEST_F(OneWire, RandomDamageToTheAdaptersRepliesGivesTheExactLogOrAnError)
{
    logging<Ds1922>({.readings = 70}, Ds1922::DS1922L);
    int successes = 0;
    for (unsigned seed = 0; seed < 40; ++seed) {
        adapter.set_fault_plan([mutator = Mutator(seed)](int, QByteArray& reply) mutable {
            if (mutator.one_in(12))
                reply = mutator.mutated(reply);
            return sim::Fault::None;
        });
        ButtonLog log;
        // The download is skipped when the status cannot be read, and the log is then empty as it
        // was made.
        const bool succeeded = control.GetStatus() && control.download(log);
        EXPECT_EQ(log.temperature, succeeded ? readings(0, 70) : std::vector<float>()) << seed;
        successes += succeeded;
    }
    EXPECT_GT(successes, 0);
}

TEST_F(OneWire, RandomRegistersGiveNoMoreReadingsThanTheLogHolds)
{
    constexpr int registers = 0x200, registers_size = 0x60;
    sim::Button* chips[] = {&logging<Ds1921>({}), &logging<Ds1922>({.humidity = true}, Ds1922::DS1923)};
    Mutator mutator(1);
    for (sim::Button* chip : chips) {
        for (sim::Button* other : chips)
            other->set_present(other == chip);
        ASSERT_TRUE(control.GetStatus());
        ASSERT_TRUE(control.StopMission());

        const QByteArray sound = chip->peek(registers, registers_size);
        for (int round = 0; round < 40; ++round) {
            // The sound registers are scrambled afresh in each round, so damage does not pile up
            // from one round to the next.
            chip->poke(registers, mutator.scrambled(mutator.scrambled(sound)));
            ButtonLog log;
            if (control.GetStatus())
                control.download(log);
            // Counts and settings in the registers may now say anything. Whatever they claim, the
            // control must not deliver more readings than the capacity it worked out itself.
            EXPECT_LE(std::ssize(log.temperature), control.status().log_capacity) << round;
            EXPECT_LE(std::ssize(log.humidity), control.status().log_capacity) << round;
        }
    }
}

TEST_F(OneWire, WhatIsProgrammedIsReadBackAndRuns)
{
    // The second chip is attached without a mission, so it takes the path below on which nothing
    // has to be stopped first.
    sim::Button* chips[] = {&logging<Ds1921>({}), &adapter.attach<Ds1921>(0x77), &logging<Ds1922>({}, Ds1922::DS1923)};
    for (sim::Button* chip : chips) {
        for (sim::Button* other : chips)
            other->set_present(other == chip);
        // Text from an earlier use, which Clear has to replace with zeros.
        chip->poke(READER_LOG_PAGE_6 * page_size, "old reader");
        control.next_mission = {.SampleRate = 120,
                                .Delay = 10,
                                .Rollover = true,
                                .AlarmsEnabled = true,
                                .AlarmLow = -2.5,
                                .AlarmHigh = 73.5};

        ASSERT_TRUE(control.GetStatus());
        // A running mission protects its log: neither Clear nor Mission goes ahead until it has
        // been stopped.
        if (control.OnGoingMission()) {
            EXPECT_EQ(control.Clear().code, DS_COMMAND_FAILED);
            EXPECT_EQ(control.Mission().code, DS_COMMAND_FAILED);
            ASSERT_TRUE(control.StopMission());
        }
        ASSERT_TRUE(control.Clear());
        ASSERT_TRUE(control.Mission());
        const DayNumber started = clock.now();

        const MissionSettings& mission = control.status().mission;
        EXPECT_EQ(std::tuple(mission.SampleRate, mission.Delay, mission.Rollover, mission.AlarmLow, mission.AlarmHigh),
                  std::tuple(120, 10, true, -2.5F, 73.5F));
        EXPECT_TRUE(control.RTCenabled());
        EXPECT_EQ(chip->peek(READER_LOG_PAGE_6 * page_size, page_size), QByteArray(page_size, '\0'));
        EXPECT_TRUE(download().temperature.empty());

        // Ten minutes of delay pass first. In the seven and a half that follow, readings fall at
        // 0, 2, 4 and 6 minutes, which makes four.
        clock.advance(10min + 7min + 30s);
        const ButtonLog log = download();
        EXPECT_EQ(log.temperature.size(), 4U);
        // This accepts 598 to 662 seconds, the ten minutes of delay and up to about one more.
        EXPECT_NEAR(seconds_between(started, log.first_reading), 630, 32);
    }

    // An interval of 16384, one more than 14 bits hold, is raised as a Failure and not returned as
    // a status.
    control.next_mission.SampleRate = 16384;
    EXPECT_THROW(control.Mission(), Failure);
}

TEST_F(OneWire, HumidityLimitsReadBackAsTheyWereSet)
{
    adapter.attach<Ds1922>(Ds1922::DS1923);
    ASSERT_TRUE(control.GetStatus());
    for (const auto& limits : {std::pair{0.F, 100.F}, {35.F, 80.F}}) {
        control.next_mission = {
            .DS1923HumLogEnabled = true, .HumAlarmLow = limits.first, .HumAlarmHigh = limits.second};
        // In the first round there is no mission to stop, so the results of these two calls are
        // not checked; Mission shows whether the chip was ready.
        control.StopMission();
        control.Clear();
        ASSERT_TRUE(control.Mission());
        EXPECT_EQ(std::pair(control.status().mission.HumAlarmLow, control.status().mission.HumAlarmHigh), limits);
    }
}

/// The calibration words nearest to the factory points of the DS1923 data sheet's own example: 20, 60 and 90 %RH read
/// as 17.65, 56.41 and 89.57.
const QByteArray data_sheet_humidity_points = QByteArray::fromHex("5030 4C80 8ED0 8930 BDC0 BD10");
/// -10 reads as -9 and 25 as 25.5.
const QByteArray sample_temperature_points = QByteArray::fromHex("3E00 4000 8400 8500");

TEST_F(OneWire, HumidityIsCorrectedForTheTemperatureOfItsOwnReading)
{
    const struct {
        double raw_percent;
        double degrees;
        float expected;
    } cases[] = {
        {24.445, 70, 30.29F},
        {50, 0, 46.27F},
        {50, 45, 52.75F},
        {50, 25, 50},
        {90, 5, 86.60F},
        // The sensor's response changes its slope at 15 °C itself.
        {50, 15, 48.25F},
        {50, 15.0625, 49.20F},
    };
    auto& chip = adapter.attach<Ds1922>(Ds1922::DS1923);
    // The reading's number picks the case, so one mission goes through the whole table. The last
    // two cases differ by a sixteenth of a degree but by nearly one %RH, so a temperature taken
    // from the neighbouring reading would show.
    chip.temperature = [&](int reading) { return cases[reading].degrees; };
    chip.raw_humidity = [&](int reading) { return cases[reading].raw_percent; };
    chip.run_mission({.readings = std::size(cases), .high_resolution = true, .humidity = true});
    std::vector<float> expected;
    for (const auto& given : cases)
        expected.push_back(given.expected);
    EXPECT_THAT(download().humidity, Pointwise(FloatNear(0.01F), expected));

    // The data sheet's chain: 97h 40h is 65.40 %RH raw and 68.68 after the factory's correction, at 66h 60h or
    // 10.19 °C.
    chip.poke(0x248, data_sheet_humidity_points);
    chip.temperature = [](int) { return 10.1875; };
    chip.raw_humidity = [](int) { return 65.4045; };
    chip.run_mission({.readings = 1, .high_resolution = true, .humidity = true});
    EXPECT_NEAR(download().humidity.at(0), 66.04, 0.01);
    // The bits below each conversion's resolution are undefined, and this chip sets them.
    EXPECT_EQ(chip.peek(0x1000, 2).toHex(), "667f");
    EXPECT_EQ(chip.peek(0x2000, 2).toHex(), "974f");

    // Without a temperature there is none to correct for, and the humidity stays as calibrated at 25 °C.
    chip.run_mission({.readings = 1, .high_resolution = true, .temperature = false, .humidity = true});
    const ButtonLog humidity_only = download();
    EXPECT_TRUE(humidity_only.temperature.empty());
    EXPECT_NEAR(humidity_only.humidity.at(0), 68.68, 0.01);
}

TEST_F(OneWire, AlarmLimitsAreWrittenAsTheChipComparesItsUncorrectedReadings)
{
    auto& chip = adapter.attach<Ds1922>(Ds1922::DS1923);
    // The two tables lie next to each other: eight bytes for temperature at 0x240, then those for
    // humidity at 0x248.
    chip.poke(0x240, sample_temperature_points + data_sheet_humidity_points);
    ASSERT_TRUE(control.GetStatus());

    // The codes are in the chip's own scale, where a temperature code stands for code / 2 - 41.
    // This chip reads 30 as about 30.5, so a limit of 30 is written as 8Fh, or 143 / 2 - 41 =
    // 30.5. Reading back undoes the correction and must return the limit as it was given.
    const struct {
        float degrees[2];
        QByteArray temperature_codes;
        float percents[2];
        QByteArray humidity_codes;
    } cases[] = {
        {{-5, 30}, "4A8F", {25, 65}, "5491"},
        {{-5, 70}, "4AE1", {25, 80}, "54AB"},
    };
    for (const auto& given : cases) {
        control.next_mission = {.AlarmsEnabled = false,
                                .AlarmLow = given.degrees[0],
                                .AlarmHigh = given.degrees[1],
                                .DS1923HumLogEnabled = true,
                                .HumidityAlarmsEnabled = true,
                                .HumAlarmLow = given.percents[0],
                                .HumAlarmHigh = given.percents[1]};
        control.StopMission();
        control.Clear();
        ASSERT_TRUE(control.Mission());
        EXPECT_EQ(chip.peek(0x208, 2).toHex().toUpper(), given.temperature_codes);
        EXPECT_EQ(chip.peek(0x20A, 2).toHex().toUpper(), given.humidity_codes);
        const MissionSettings& read_back = control.status().mission;
        EXPECT_EQ(std::pair(read_back.AlarmLow, read_back.AlarmHigh), std::pair(given.degrees[0], given.degrees[1]));
        EXPECT_EQ(std::pair(read_back.HumAlarmLow, read_back.HumAlarmHigh),
                  std::pair(given.percents[0], given.percents[1]));
    }

    // A limit that some other program wrote reads back as what the chip compares it with: 8Fh is 30.5 °C raw.
    ASSERT_TRUE(control.StopMission());
    chip.poke(0x209, "\x8F");
    ASSERT_TRUE(control.GetStatus());
    EXPECT_FLOAT_EQ(control.status().mission.AlarmHigh, 30);
}

TEST_F(OneWire, HumidityLimitsHoldAtTheMiddleOfTheTemperatureAlarms)
{
    // In a cold room the chip's uncompensated comparison meets a humidity limit at 5 °C, not at 25 °C: 62.5 %RH raw
    // is 59.26 %RH there, and 64 is 60.77.
    auto& chip = adapter.attach<Ds1922>(Ds1922::DS1923);
    chip.raw_humidity = [](int) { return 62.5; };
    ASSERT_TRUE(control.GetStatus());
    control.next_mission = {.SampleResolution = 1,
                            .AlarmsEnabled = true,
                            .AlarmLow = 2,
                            .AlarmHigh = 8,
                            .DS1923HumLogEnabled = true,
                            .HumidityAlarmsEnabled = true,
                            .HumAlarmLow = 30,
                            .HumAlarmHigh = 60};
    ASSERT_TRUE(control.Clear());
    ASSERT_TRUE(control.Mission());
    const MissionSettings& read_back = control.status().mission;
    EXPECT_EQ(std::pair(read_back.HumAlarmLow, read_back.HumAlarmHigh), std::pair(30.F, 60.F));

    // Two readings are taken by now. At 5 °C, the middle of 2 and 8, they stand for 59.26 %RH and
    // stay below the limit of 60, although the raw 62.5 is above it.
    clock.advance(90s);
    ASSERT_TRUE(control.GetStatus());
    EXPECT_FALSE(control.status().high_humidity_alarm_seen);
    chip.raw_humidity = [](int) { return 64.0; };
    // The third reading is 64 raw or 60.77 %RH, which is over the limit and must set the alarm.
    clock.advance(60s);
    const ButtonLog log = download();
    EXPECT_TRUE(control.status().high_humidity_alarm_seen);
    EXPECT_THAT(log.humidity, Pointwise(FloatNear(0.02F), {59.26F, 59.26F, 60.77F}));

    // Logged alone, the humidity is not compensated, and its limit holds as calibrated at 25 °C: 8Fh, not 94h.
    control.next_mission.DS1923TempLogEnabled = false;
    ASSERT_TRUE(control.StopMission());
    ASSERT_TRUE(control.Clear());
    ASSERT_TRUE(control.Mission());
    EXPECT_EQ(chip.peek(0x20B, 1).toHex(), "8f");
    EXPECT_EQ(control.status().mission.HumAlarmHigh, 60.F);
}

TEST_F(OneWire, AMissionStartedByAnAlarmHoldsNoReadingUntilThen)
{
    auto& chip = logging<Ds1922>({.readings = 11, .start_on_alarm = true});
    EXPECT_EQ(download().temperature, readings(0, 11));
    // The chip's counter, low byte first, says 10 while the log holds 11, because the reading that
    // trips the alarm is not counted. The control has to add it.
    EXPECT_EQ(chip.peek(0x220, 3).toHex(), "0a0000");

    // Between 2 and 8 °C the alarm never comes.
    chip.temperature = [](int) { return 5.0; };
    chip.run_mission({.readings = 30, .start_on_alarm = true});
    ButtonLog log = download();
    EXPECT_TRUE(log.temperature.empty());
    EXPECT_TRUE(control.status().waits_for_alarm);
    EXPECT_EQ(control.status().readings_taken, 0);

    // Only an alarm ends the chip's wait for one: neither a stop nor a clear does, and a mission that does not wait
    // leaves the flag as it is.
    ASSERT_TRUE(control.StopMission());
    ASSERT_TRUE(control.Clear());
    // The flag for the wait is still set here, so the control cannot judge the next mission by
    // this byte alone.
    EXPECT_EQ(chip.peek(0x215, 1).toHex(), "18");
    control.next_mission = {.AlarmsEnabled = true, .AlarmLow = 2, .AlarmHigh = 8};
    ASSERT_TRUE(control.Mission());
    EXPECT_FALSE(control.status().waits_for_alarm);
    // Readings at 0, 60 and 120 seconds make three.
    clock.advance(150s);
    log = download();
    EXPECT_EQ(log.temperature, std::vector<float>(3, 5));
    EXPECT_EQ(control.status().readings_taken, 3);
}

TEST_F(OneWire, StoppingADs1921KeepsItsAlarmFlags)
{
    auto& chip = logging<Ds1921>({.readings = 10});
    // 0 and 20 degrees in turn trip the low and the high alarm. The mission is run again because
    // the first one was filled from the staircase.
    chip.temperature = [](int reading) { return reading % 2 == 0 ? 0.0 : 20.0; };
    chip.run_mission({.readings = 10});
    ASSERT_TRUE(control.GetStatus());
    ASSERT_TRUE(control.StopMission());
    EXPECT_FALSE(control.OnGoingMission());
    EXPECT_TRUE(control.status().low_alarm_seen);
    EXPECT_TRUE(control.status().high_alarm_seen);
    // MIP went to 0; TLF and THF stayed.
    EXPECT_EQ(std::uint8_t(chip.peek(0x214, 1)[0]) & 0x26, 0x06);
}

TEST_F(OneWire, FactoryCorrectionComesBeforeTheUserCalibration)
{
    // The chip reads 1 degree too high at 20 and at 60 °C and is right at 40, so it is 0.25 too high at 30.
    auto& chip = logging<Ds1922>({.readings = 1});
    chip.temperature = [](int) { return 30.0; };
    // The words are pairs of a true and a read temperature: 20 read as 21, and 40 read as 40. The
    // error follows (t - 40)² / 400, which is 1 at 20 and at 60 and 0.25 at 30.
    chip.poke(0x240, QByteArray::fromHex("7A00 7C00 A200 A200"));
    EXPECT_FLOAT_EQ(download().temperature.at(0), 29.75F);

    ASSERT_TRUE(control.Write_Button_Calibration(password, {.Temperature_Offset = -9, .Temperature_Gain = 2}));
    // The gain works on the corrected 29.75 and gives 54.5; applied to the raw 30 it would give
    // 55.
    EXPECT_FLOAT_EQ(download().temperature.at(0), 2 * 29.75F - 5);
}

TEST_F(OneWire, PagesThatAreNotOursAreLeftAlone)
{
    auto& chip = logging<Ds1921>({});
    // The text starts with the byte that switches the adapter to command mode, so the write proves
    // that such a byte travels as data.
    const QByteArray text = QByteArray("\xE3 is the adapter's escape").rightJustified(page_size);
    chip.poke(ZYNTRA_CAL * page_size, text);
    ASSERT_TRUE(control.GetStatus());

    // An empty calibration leaves nothing to write and succeeds over foreign text, but a real one
    // is refused. The page must be unchanged after both.
    EXPECT_TRUE(control.Write_Button_Calibration(password, {}));
    EXPECT_EQ(control.Write_Button_Calibration(password, {.Temperature_Offset = 1}).code, DS_PAGE_REFUSED);
    EXPECT_EQ(chip.peek(ZYNTRA_CAL * page_size, page_size), text);
    for (const int page : {-1, 0, 6, 7, 8, 16})
        EXPECT_EQ(control.Write_SRAM_Page(password, page, text).code, DS_PAGE_REFUSED);
    EXPECT_THROW(control.Write_SRAM_Page("1", MANIFEST_A, text), Failure);

    QByteArray page;
    EXPECT_TRUE(control.Write_SRAM_Page(password, MANIFEST_A, text));
    EXPECT_TRUE(control.ReadSRAM(MANIFEST_A, page));
    EXPECT_EQ(page, text);

    // Another chip now lies on the reader. A write meant for the first must fail and must not
    // reach the second.
    chip.set_present(false);
    const auto& other = logging<Ds1921>({}, 0x99);
    EXPECT_FALSE(control.Write_SRAM_Page(password, MANIFEST_A, text));
    EXPECT_NE(other.peek(MANIFEST_A * page_size, page_size), text);
}

// The steps build on each other, since devices stay attached and the short remains, so their order
// matters.
TEST_F(OneWire, EachStateOfTheAdapterHasItsCode)
{
    EXPECT_EQ(control.adapter_state().code, DS_NO_LOGGER);
    adapter.attach<sim::BusDevice>(0x28, 1);
    EXPECT_EQ(control.adapter_state().code, DS_UNSUPPORTED_LOGGER);
    adapter.attach<Ds1921>(0x4F2'000000001);
    EXPECT_EQ(control.GetStatus().code, DS_UNSUPPORTED_LOGGER);
    // The type is recognised even though the logger is not supported, but no session is opened for
    // it, and commands that need one fail.
    EXPECT_EQ(control.ButtonType(), DS1921H_F5);
    EXPECT_EQ(control.StopMission().code, DS_INVALID_SESSION);
    // A page that cannot be read is a failed page read, whatever the cause, which the status carries.
    QByteArray page;
    const DeviceStatus read = control.ReadSRAM(MANIFEST_A, page);
    EXPECT_EQ(read.code, DS_PAGE_READ_FAILED);
    EXPECT_EQ(read.reason, "Invalid Session");
    EXPECT_EQ(control.error_code(), DS_INVALID_SESSION);
    EXPECT_EQ(read.cause, DS_INVALID_SESSION);
    adapter.set_shorted(true);
    EXPECT_EQ(control.adapter_state().code, DS_BUS_SHORTED);
    adapter.unplug();
    EXPECT_EQ(control.adapter_state().code, DS_ADAPTER_NOT_CONNECTED);
    control.set_port(2, 1);
    EXPECT_EQ(control.adapter_state().code, DS_DRIVER_NOT_FOUND);
    EXPECT_EQ(read_file(VT61T::error_file()), "Hardware driver not found");
}

TEST_F(OneWire, EachFailureLeavesItsReasonAndItsOwnCode)
{
    auto& chip = logging<Ds1921>({.interval_seconds = 600, .readings = 70});
    QMetaObject::Connection during_download;
    const auto while_downloading = [&](const std::function<void()>& act) {
        // The connection is kept so that it can be cut before the next case; otherwise the action
        // would also run during later downloads.
        during_download = QObject::connect(&control, &VT61T::UpgradeProgressBar, act);
    };
    // In the last case the download goes through and the interfering command is the one refused.
    // The code is therefore empty, while the reason still has to appear in the error file.
    const struct {
        const char* fault;
        std::function<void()> inject;
        std::optional<DS_ERRORS> code; ///< None where the download succeeds.
        const char* reason;
    } cases[] = {
        {"no adapter answers", [&] { adapter.fail_from_reply(0, sim::Fault::Drop); }, DS_ADAPTER_NOT_CONNECTED,
         "the adapter does not answer"},
        {"every reply damaged", [&] { adapter.fail_from_reply(0, sim::Fault::Corrupt); }, DS_BUS_DISTURBED,
         "The 1-Wire bus is disturbed"},
        {"every reply cut short", [&] { adapter.fail_from_reply(0, sim::Fault::Truncate); }, DS_ADAPTER_NOT_CONNECTED,
         "the adapter does not answer"},
        {"the bus is shorted", [&] { adapter.set_shorted(true); }, DS_BUS_SHORTED, "The 1-Wire bus is shorted"},
        {"no logger", [&] { chip.set_present(false); }, DS_NO_LOGGER, "No logger is on the reader"},
        {"cleared meanwhile",
         [&] { while_downloading([&] { chip.run_mission({.interval_seconds = 600, .readings = 2}); }); },
         DS_MISSION_CHANGED, "The logger was cleared during the download"},
        {"another command waits",
         [&] { while_downloading([&] { EXPECT_EQ(control.StopMission().code, DS_BUSY) << "while a download runs"; }); },
         std::nullopt, "Another command is still waiting for the logger"},
    };
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.fault);
        control.ClosePort();
        adapter.set_fault_plan({});
        adapter.set_shorted(false);
        chip.set_present(true);
        chip.run_mission({.interval_seconds = 600, .readings = 70});
        // The old action is disconnected before the fault is injected, because injecting may
        // connect a new one.
        QObject::disconnect(during_download);
        fault.inject();

        ButtonLog log;
        DeviceStatus status = control.GetStatus();
        if (status)
            status = control.download(log);
        // Both sides are optional, so a success matches just the case without a code.
        EXPECT_EQ(status ? std::nullopt : std::optional(DS_ERRORS(status.code)), fault.code);
        if (!status) {
            EXPECT_THAT(status.reason.toStdString(), testing::HasSubstr(fault.reason));
        }
        EXPECT_THAT(read_file(VT61T::error_file()).toStdString(), testing::HasSubstr(fault.reason));
        EXPECT_TRUE(status || log.temperature.empty());
    }
}

TEST_F(OneWire, TheKernelsDeviceNamesAreRomIdsAndItsSearchesWaitWhileWeHoldTheBus)
{
    const QString searches = sandbox.path("w1/w1_bus_master1/w1_master_search");
    {
        // The adapter lives in this block, because its end is what puts the kernel's search
        // setting back.
        KernelAdapter kernel(sandbox.path("w1"));
        EXPECT_THROW(kernel.search(), BusFault);

        make_folder(sandbox.path("w1/w1_bus_master1"));
        write_file(searches, "-1\n");
        make_folder(sandbox.path("w1/02-00000001b81c"));
        write_file(sandbox.path("w1/02-00000001b81c/rw"), "");
        // The folder name gives the family and then the serial number with its high byte first.
        // The ROM id has the low byte first and ends with the CRC, here A2h.
        const RomId id = QByteArray::fromHex("02 1C B8 01 00 00 00 A2");
        EXPECT_THAT(kernel.search(), testing::Contains(id));
        // The kernel reads -1 as searching without end and 0 as not at all, so its searches cannot
        // break into an exchange.
        EXPECT_EQ(read_file(searches), "0");
        kernel.send(id, "\xA5");
        EXPECT_EQ(read_file(sandbox.path("w1/02-00000001b81c/rw")), "\xA5");
    }
    EXPECT_EQ(read_file(searches), "-1");
}

TEST_F(OneWire, TheAdapterPowersUpAndTimesItsSlotsSoThatLongLeadsWork)
{
    adapter.set_long_leads(true);
    auto& chip = logging<Ds1922>({.readings = 70});
    EXPECT_EQ(download().temperature, readings(0, 70));

    // The chip answers a copy only once it is done.
    const QByteArray text = QByteArray("Long leads").rightJustified(page_size);
    EXPECT_TRUE(control.Write_SRAM_Page(password, MANIFEST_A, text));
    EXPECT_EQ(chip.peek(MANIFEST_A * page_size, page_size), text);

    // All zeros pass the CRC, as a line held low gives them.
    chip.set_present(false);
    adapter.attach<sim::BusDevice>(0x00, 0);
    EXPECT_EQ(control.adapter_state().code, DS_BUS_DISTURBED);
}

/// OWFS blocks, so it gets a thread of its own while the simulator runs here.
QString ask_owfs(const QString& port, const QString& path)
{
    // The port and path are copied into the task, which runs on another thread.
    auto answer = std::async(std::launch::async, [=] {
        if (OW_init(qPrintable("--device=" + port)) != 0)
            return QString();
        char* text = nullptr;
        size_t size = 0;
        QString result =
            OW_get(qPrintable(path), &text, &size) < 0 ? QString() : QString::fromLatin1(text, qsizetype(size));
        // OW_get allocates the text and leaves it to the caller to free. After a failure the
        // pointer may still be null, which free accepts.
        std::free(text);
        OW_finish();
        return result;
    });
    // The simulator answers from this thread's event loop. Simply waiting for the result would
    // leave OWFS without replies.
    while (answer.wait_for(1ms) != std::future_status::ready)
        QCoreApplication::processEvents();
    return answer.get();
}

TEST_F(OneWire, OwfsReadsTheSameLogFromTheSimulator)
{
    // OWFS runs on the system's clock, which the simulator does not follow, and does not wait for the adapter to
    // power up.
    adapter.set_external_power(true);
    logging<Ds1921>({.readings = 3000, .rollover = true});
    const std::vector<float> ours = download().temperature;
    // OWFS opens the same port itself, so the control has to give it up first.
    control.ClosePort();

    const QString device = "21.A5E331000000";
    EXPECT_THAT(ask_owfs(adapter.port(), "/").toStdString(), testing::HasSubstr(device.toStdString()));
    std::vector<float> theirs;
    // The uncached path makes OWFS read the chip and not its own cache. The values come as one
    // text separated by commas.
    for (const QString& value : ask_owfs(adapter.port(), "/uncached/" + device + "/log/temperature.ALL").split(u','))
        theirs.push_back(value.toFloat());
    EXPECT_EQ(theirs, ours);
}

} // namespace
} // namespace zento::test
