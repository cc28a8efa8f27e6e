/*
 * Runs missions on a simulated logger, downloads them through the control and compares each
 * channel with the words the simulator itself computes. The fixture ties this together:
 * run_mission fills the logger, download leaves its result in the shared logs and info, and
 * expect_readings checks both. Trouble comes from altered reply contents, from spoiled bytes or
 * timing on the wire, and from a clock moved on during the dump. Each case runs once by address
 * and once streamed. Except for frames of nonsense, whose log need only be consistent, a download
 * must give the exact readings or an error.
 */
#include "platform/bytes.h"
#include "tests/controls/vt9000/control_test.h"
#include "tests/support/mutator.h"

#include <QSignalSpy>

namespace zento::test {
namespace {

using namespace vt9000;
using sim::Fault;
using sim::Vt9000Frame;
using testing::ElementsAre;
using testing::Matcher;

/// The parameter says whether the logger dumps by address or streams.
class Vt9000Download : public Vt9000ControlTest, public testing::WithParamInterface<bool> {
protected:
    // At one sample an hour the input grows by 1 from reading to reading and starts over after 97.
    // In a log of 100 readings a word is overwritten by one 3 steps further on, as 100 leaves 3
    // over 97, so words left from an earlier round are told apart too.
    Vt9000Download()
    {
        logger.unit.dumps_by_address = GetParam();
        // Every reading differs from its neighbours, so that a shift cannot go unnoticed.
        logger.recorder.inputs = [](int channel, double seconds) { return channel + std::fmod(seconds / 3600, 97); };
    }

    // Three channels are logged, so a reading takes three words of memory. The readings and
    // log_size given here count readings, not words.
    void run_mission(int readings, int log_size = 9999, bool wraps = false)
    {
        logger.run_mission({.channels = {{.number = 1}, {.number = 6}, {.number = 9}},
                            .sample_seconds = 3600,
                            .log_size = log_size,
                            .wraps = wraps},
                           readings);
    }

    // All downloads of a test share logs and info, so a failure after a success also shows whether
    // the earlier readings were cleared.
    DeviceStatus download() { return control.Command_DUMPDATA_MK2(serial, logs, info); }

    // Readings are numbered from the start of the mission, overwritten ones included: first 141
    // and count 99 mean readings 141 to 239.
    void expect_readings(int first, int count)
    {
        EXPECT_EQ(info.DOWNLOADED_LOG_SIZE, count);
        for (const int channel : {1, 6, 9}) {
            std::vector<int> words;
            for (int reading = first; reading < first + count; ++reading)
                words.push_back(logger.recorder.word_of_reading(channel, reading));
            EXPECT_EQ(logs.*log_arrays[channel - 1], words) << "CH" << channel;
        }
    }

    /// Lets the logger take readings between the first look at its state and the dump.
    void take_readings_during_dump(int count)
    {
        // The exchange hands out the hours once and leaves 0, so only the first dump request moves
        // the clock. One hour is one reading at the sampling period of run_mission.
        logger.tamper = [this, hours = count](const Vt9000Frame& request, Vt9000Frame&) mutable {
            if (request.code == cDUMP_LOG_USING_ADDRESS)
                clock.set_now(add_seconds(clock.precise_now(), std::exchange(hours, 0) * seconds_per_hour));
        };
    }

    // Tests that damage a block aim at the replies to this command; in a streamed dump those are
    // the replies to cACK.
    int dump_command() const { return GetParam() ? cDUMP_LOG_USING_ADDRESS : cACK; }

    VT9000_LOGS logs;
    DUMP_DATA_INFORMATION info;
};

INSTANTIATE_TEST_SUITE_P(, Vt9000Download, testing::Bool(),
                         [](const auto& test) { return test.param ? "ByAddress" : "Streamed"; });

TEST_P(Vt9000Download, SplitsTheLogByChannel)
{
    // A logger that has run no mission gives an empty log, not an error.
    ASSERT_THAT(download(), Succeeds());
    EXPECT_EQ(info.DOWNLOADED_LOG_SIZE, 0);

    run_mission(300);
    QSignalSpy progress(&control, &ctlVT9000::UpgradeProgressBar);
    ASSERT_THAT(download(), Succeeds());
    expect_readings(0, 300);
    // The array of a channel that was not logged holds a single 0.
    EXPECT_THAT(logs.INT_RH, ElementsAre(0));
    EXPECT_EQ(info.PERIOD_BETWEEN_READINGS_SECS, 3600);
    EXPECT_NEAR(seconds_between(info.LASTREADING_TIMEDATE, clock.now()), 0, 2);
    EXPECT_THAT(progress.last(), ElementsAre(943, 0, 943));
}

TEST_P(Vt9000Download, ReadsALogThatFillsTheWholeMemory)
{
    // 300 words at three words a reading hold 100 readings, so the last 50 of the 150 are not
    // kept.
    logger.recorder.memory_words = 300;
    run_mission(150);
    ASSERT_THAT(download(), Succeeds());
    expect_readings(0, 100);
    EXPECT_TRUE(info.LOGGER_FULL);
}

TEST_P(Vt9000Download, PutsARolledOverLogInOrder)
{
    // A wrapping log of 100 yields its newest 99 readings. After 101 these are 2 to 100 with one
    // rollover, after 240 they are 141 to 239 with two.
    for (const int readings : {101, 199, 200, 240}) {
        run_mission(readings, 100, true);
        ASSERT_THAT(download(), Succeeds()) << readings;
        expect_readings(readings - 99, 99);
        EXPECT_EQ(info.ROLLOVER_COUNT, readings / 100);
    }
}

TEST_P(Vt9000Download, DeliversNoReadingThatWasOverwrittenMeanwhile)
{
    // At 243 readings the ring of 100 has lost everything before 143. The dump covers only what
    // existed at the first look, up to 239, which leaves 143 to 239, or 97 readings. With 25 more,
    // 165 to 239 remain.
    run_mission(240, 100, true);
    take_readings_during_dump(3);
    ASSERT_THAT(download(), Succeeds());
    expect_readings(143, 97);

    run_mission(240, 100, true);
    take_readings_during_dump(25);
    ASSERT_THAT(download(), Succeeds());
    expect_readings(165, 75);

    // 25 readings during the dump are still tolerated; from 26 on the download is refused as a
    // whole. 100 is a full round, after which the write position is back where it was.
    for (const int readings : {26, 100, 130}) {
        run_mission(240, 100, true);
        take_readings_during_dump(readings);
        const DeviceStatus overwritten = download();
        EXPECT_THAT(overwritten, FailsWith(VT9000_LOG_OVERWRITTEN))
            << "the dump stalled for " << readings << " readings";
        EXPECT_THAT(overwritten.reason.toStdString(),
                    testing::HasSubstr(QString("from 240 to %1 readings").arg(240 + readings).toStdString()));
    }

    // At the first look the log has not yet come round, but 102 readings exceed its 100 places, so
    // the start of the log is lost during the dump.
    run_mission(99, 100, true);
    take_readings_during_dump(3);
    EXPECT_THAT(download(), FailsWith(VT9000_LOG_OVERWRITTEN)) << "the log came round during the dump";

    for (const auto& [readings, wraps] : {std::pair{240, true}, {99, true}, {99, false}}) {
        run_mission(readings, 100, wraps);
        // The counter leaves the first reply whole and cuts one byte from the second. Only a log
        // that may wrap depends on that second reply, even at 99 readings, when it has not wrapped
        // yet.
        tamper_with(cTHIS_LOG_INFO, [count = 0](Vt9000Frame& reply) mutable { reply.data.chop(count++); });
        EXPECT_THAT(download(), wraps ? Matcher<const DeviceStatus&>(FailsWith(VT9000_UNEXPECTED_REPLY)) : Succeeds())
            << "the second look at the state failed";
    }
}

TEST_P(Vt9000Download, RefusesCountsThatCannotBeTrue)
{
    // Byte offsets into the data of the reply to cTHIS_LOG_INFO.
    constexpr int readings_at = 4, words_per_reading_at = 12;
    run_mission(50);
    const struct {
        int at;
        QByteArray value;
        FT_ERRORS result;
    } changes[] = {{words_per_reading_at, hex("00"), VT9000_IMPOSSIBLE_LOG},
                   {words_per_reading_at, hex("02"), VT9000_IMPOSSIBLE_LOG},
                   {readings_at, u32_le(-1), VT9000_IMPOSSIBLE_LOG},
                   {readings_at, u32_le(1'000'001), VT9000_IMPOSSIBLE_LOG},
                   {readings_at, u32_le(51), VT9000_UNEXPECTED_REPLY}};
    for (const auto& change : changes) {
        // 150 words hold exactly the 50 readings of the mission. A count of 51 would need 153
        // words, and it is refused with another code than the counts that are impossible in
        // themselves.
        logger.recorder.memory_words = 150;
        tamper_with(cTHIS_LOG_INFO, [&](Vt9000Frame& reply) {
            reply.data[13] = 0;
            reply.data.replace(change.at, change.value.size(), change.value);
        });
        EXPECT_THAT(download(), FailsWith(change.result)) << change.value.toHex().toStdString();
        EXPECT_THAT(logs.INT_TEMP, ElementsAre(0));
    }
}

TEST_P(Vt9000Download, NeverFillsInForAShortBlock)
{
    run_mission(100);
    // Only the second block loses its last two bytes. A dump by address must recover the full log,
    // while a streamed one must fail rather than close the gap.
    tamper_with(dump_command(), [count = 0](Vt9000Frame& reply) mutable { reply.data.chop(++count == 2 ? 2 : 0); });
    ASSERT_THAT(download(), GetParam() ? Succeeds() : Matcher<const DeviceStatus&>(FailsWith(VT9000_UNEXPECTED_REPLY)));
    if (GetParam())
        expect_readings(0, 100);
}

TEST_P(Vt9000Download, GivesUpOnALineThatStaysNoisy)
{
    run_mission(300);
    logger.set_fault_plan([this](int, QByteArray&) {
        // The first eleven requests are answered properly, so the noise starts at the twelfth and
        // does not end.
        const bool dumping = logger.requests.size() > 11;
        return dumping ? Fault::Corrupt : Fault::None;
    });
    EXPECT_THAT(download(), FailsWith(FT_RECEIVED_BAD_CRC));
    EXPECT_EQ(rejected.size(), GetParam() ? 10U : 5U);
}

TEST_P(Vt9000Download, AFaultAtAnyReplyGivesTheExactLogOrAnError)
{
    // The delay of 150 ms outlasts the timeout of 100 ms, so a delayed reply arrives after the
    // control has stopped waiting for it.
    control.set_MessageTimeOut(0.1f);
    logger.set_fault_delay(150ms);
    logger.pace(76800);
    run_mission(130, 100, true);
    ASSERT_THAT(download(), Succeeds());
    // The undisturbed download tells how many replies there are, so that the loops below can spoil
    // each of them in turn.
    const int replies = logger.reply_count();

    for (const Fault fault : {Fault::Drop, Fault::Corrupt, Fault::Truncate, Fault::Delay, Fault::Unplug}) {
        int successes = 0;
        for (int reply = 0; reply < replies; ++reply) {
            SCOPED_TRACE(testing::Message() << "fault " << int(fault) << " at reply " << reply);
            logger.plug_in();
            logger.fail_reply(reply, fault);
            if (!download()) {
                EXPECT_THAT(logs.INT_TEMP, ElementsAre(0));
                continue;
            }
            ++successes;
            expect_readings(31, 99);
        }
        // An unplugged logger can never deliver, whereas each of the other faults must be survived
        // at one reply at least.
        EXPECT_EQ(successes > 0, fault != Fault::Unplug);
    }
}

TEST_P(Vt9000Download, RandomDamageOnTheWireGivesTheExactLogOrAnError)
{
    control.set_MessageTimeOut(0.05f);
    run_mission(130, 100, true);
    int successes = 0;
    for (unsigned seed = 0; seed < 60; ++seed) {
        SCOPED_TRACE(seed);
        // The mutator keeps its state inside the lambda, so successive replies are damaged
        // differently, yet the seed alone repeats a failing round. Fault::None sends the bytes as
        // they were changed.
        logger.set_fault_plan([mutator = Mutator(seed)](int, QByteArray& reply) mutable {
            if (mutator.one_in(5))
                reply = mutator.mutated(reply);
            return Fault::None;
        });
        if (!download())
            continue;
        ++successes;
        expect_readings(31, 99);
    }
    // Without this check the test would also pass if every download failed.
    EXPECT_GT(successes, 0);
}

TEST_P(Vt9000Download, SoundFramesOfNonsenseGiveAConsistentLogOrAnError)
{
    logger.recorder.memory_words = 600;
    run_mission(130, 100, true);
    for (unsigned seed = 0; seed < 200; ++seed) {
        logger.tamper = [mutator = Mutator(seed)](const Vt9000Frame&, Vt9000Frame& reply) mutable {
            // The altered data is kept between 1 and 256 bytes long.
            if (mutator.one_in(4))
                reply.data = mutator.mutated(reply.data).left(256).leftJustified(1);
        };
        // Clearing info keeps the size of an earlier round from standing in for one that this
        // download did not set.
        info = {};
        if (!download())
            continue;
        for (const auto array : log_arrays)
            EXPECT_THAT(std::ssize(logs.*array), testing::AnyOf(0, 1, info.DOWNLOADED_LOG_SIZE)) << seed;
    }
}

} // namespace
} // namespace zento::test
