/*
 * Downloads the log of a simulated tag and compares it with the readings the tag holds, first
 * undisturbed and then with faults put into the replies. The fixture keeps the arguments of the
 * download as members, because the command both reads and changes them, and a test looks at them
 * afterwards. Replies are numbered from 0 when a fault plan is set: four reads, then the blocks,
 * then the reader-log entry. The fault tests share one rule, that a download reporting success
 * must hold the right log.
 */
#include "controls/mk3_tag/frame.h"
#include "tests/controls/mk3_tag/control_fixture.h"
#include "tests/support/mutator.h"

#include <QScopeGuard>
#include <QSignalSpy>

namespace zento::test {
namespace {

using namespace mk3;
using sim::Fault;

class Mk3Download : public Mk3ControlTest {
protected:
    static constexpr int interval = seconds_per_hour;
    /// Four reads, four blocks and the reader-log entry.
    static constexpr int exchanges = 9;

    // A reading takes two bytes, so 100 of them fill 200 bytes: blocks of 64, 64, 64 and 8.
    Mk3Download() { tag.log_since(interval, 100); }

    DeviceStatus download() { return control.Command_Read_Log(name, log, issued, first_reading, rate, block_size); }
    std::vector<int> true_log() const { return {tag.readings.begin(), tag.readings.end()}; }
    /// The tag logs on while the tests run for hours on the clock, so a download is exact when it holds the log as
    /// it stood when the download began.
    bool holds_the_log_from_its_start() const
    {
        return log.size() >= 100 && log.size() <= tag.readings.size() &&
               std::equal(log.begin(), log.end(), tag.readings.begin());
    }

    QString name = "Depot";
    std::vector<int> log;
    DayNumber issued = 0;
    DayNumber first_reading = 0;
    double rate = 0;
    int block_size = 64;
};

TEST_F(Mk3Download, BringsEveryReadingWithItsTimesAndProgress)
{
    const QSignalSpy progress(&control, &VT45xMk3Tag::UpgradeProgressBar);
    ASSERT_EQ(download(), ALL_OK);
    EXPECT_EQ(log, true_log());
    EXPECT_EQ(seconds_between(epoch_2005, issued), tag.start.issued);
    EXPECT_EQ(seconds_between(issued, first_reading), interval);
    // The rate is in days: 3600 seconds are 1/24.
    EXPECT_EQ(rate, 1.0 / 24);
    // Request 7 is the fourth and last block. It names its first and last address, low byte first:
    // 0x01C0 to 0x01C7, the last 8 of the 200 bytes that begin at 0x0100.
    EXPECT_EQ(reader.requests[7].data.toHex(), "c0010000c7010000");
    EXPECT_EQ(tag.reader_log.value(0).mid(4), QByteArray("Depot").leftJustified(28, ' '));

    std::vector<int> done;
    for (const QVariantList& arguments : progress)
        done.push_back(arguments[4].toInt());
    EXPECT_THAT(done, testing::ElementsAre(0, 0, 0, 32, 64, 96, 100));

    // A tag started by its magnet takes its first reading at once, not one interval after the
    // start.
    tag.started_by = sim::Mk3Tag::Magnet;
    download();
    EXPECT_EQ(first_reading, issued);
}

TEST_F(Mk3Download, AnyBlockSizeGivesTheSameLog)
{
    // The size is an in-out argument and comes back as the one used: 200 is cut to 64, 33 becomes
    // 32, and 1 is raised to 2, the size of one reading.
    for (const auto& [asked, used] : {std::pair{200, 64}, {33, 32}, {1, 2}}) {
        block_size = asked;
        EXPECT_EQ(download(), ALL_OK);
        EXPECT_EQ(block_size, used);
        EXPECT_EQ(log, true_log());
    }
}

TEST_F(Mk3Download, ABlockThatCannotBeAskedForStartsASecondPassInSmallerBlocks)
{
    int failures_left = 1;
    // The counter goes down for block requests alone, since the command is compared first; the
    // reads before them are built as usual.
    set_frame_build_fault(
        [&](VT45x_MK3_Commands command) { return command == DUMP_LOG_USING_ADDRESS && failures_left-- > 0; });
    // The build fault is set through a free function and not on the reader, so it has to be
    // cleared even when an ASSERT leaves the test early.
    const auto heal = qScopeGuard([] { set_frame_build_fault({}); });
    const QSignalSpy progress(&control, &VT45xMk3Tag::UpgradeProgressBar);
    const auto entries = tag.reader_log.size();
    ASSERT_EQ(download(), ALL_OK);
    EXPECT_EQ(block_size, 16);
    EXPECT_EQ(log, true_log());
    EXPECT_EQ(reader.count_of(DUMP_LOG_USING_ADDRESS), 13); // 200 bytes of log, a block every 16
    EXPECT_EQ(reader.count_of(READ_SYSTEM_DATA), 2);
    EXPECT_EQ(progress.size(), 3 + 2 + 13 + 1);
    EXPECT_EQ(tag.reader_log.size(), entries + 1);

    // Now the second pass fails as well. There is no third, and no reader-log entry is made.
    failures_left = 2;
    EXPECT_EQ(download(), UNSPECIFIED_ERROR);
    EXPECT_EQ(tag.reader_log.size(), entries + 1);
}

TEST_F(Mk3Download, SleepingOrEmptyTagIsRefused)
{
    tag.log_since(interval, 0);
    EXPECT_EQ(download(), NO_READINGS_TAKEN);
    tag.state = sim::Mk3Tag::Asleep;
    EXPECT_EQ(download(), COMMAND_SEQUENCE_ERROR);
    EXPECT_TRUE(tag.reader_log.isEmpty());
}

TEST_F(Mk3Download, OneBadReplyAnywhereIsOvercome)
{
    for (const Fault fault : {Fault::Drop, Fault::Corrupt, Fault::Truncate}) {
        for (int reply = 0; reply < exchanges; ++reply) {
            reader.fail_reply(reply, fault);
            EXPECT_EQ(download(), ALL_OK) << reply;
            EXPECT_EQ(log, true_log()) << reply;
        }
    }
}

TEST_F(Mk3Download, LastingFaultOrRefusalAnywhereIsAnError)
{
    for (int reply = 0; reply < exchanges; ++reply) {
        reader.fail_from_reply(reply, Fault::Corrupt);
        EXPECT_NE(download(), ALL_OK) << reply;
        for (const sim::Mk3Message& wrong :
             {sim::Mk3Message{tag_error, QByteArray(1, 0)}, {TAG_DATA, QByteArray(62, 0)}}) {
            // The wrong reply is soundly framed, so its CRC gives no reason to ask again, and a
            // single one must fail the download. A corrupt reply has to persist to do so.
            reader.set_fault_plan([&](int number, QByteArray& bytes) {
                if (number == reply)
                    bytes = sim::Mk3Reader::frame(wrong);
                return Fault::None;
            });
            EXPECT_NE(download(), ALL_OK) << reply;
        }
        reader.set_fault_plan({});
    }
}

TEST_F(Mk3Download, ReaderLogThatCannotBeWrittenCostsNoReading)
{
    reader.intercept = [](const sim::Mk3Message& request) -> std::optional<sim::Mk3Message> {
        if (request.code == SET_READER_LOG)
            return sim::Mk3Message{tag_error, QByteArray(1, ACCESS_DENIED)};
        return std::nullopt;
    };
    const DeviceStatus read = download();
    // The status is a failure although the log is complete, so a caller must not discard the
    // readings on this code. The tag's own refusal is kept in the cause.
    EXPECT_EQ(read, READER_LOG_NOT_UPDATED);
    EXPECT_EQ(read.cause, ACCESS_DENIED);
    EXPECT_EQ(control.TagError, ACCESS_DENIED);
    EXPECT_EQ(log, true_log());
    EXPECT_TRUE(tag.reader_log.isEmpty());
}

TEST_F(Mk3Download, LateReplyIsNotTakenForTheNextBlock)
{
    // The first block is answered after its time-out, and so is the request that was repeated meanwhile.
    reader.set_fault_delay(1200ms);
    reader.set_fault_plan(
        [](int number, QByteArray&) { return number == 4 || number == 5 ? Fault::Delay : Fault::None; });
    ASSERT_EQ(download(), ALL_OK);
    EXPECT_EQ(log, true_log());
}

// A reply carries no address, so a late one must never pass for the answer to a later request.
TEST_F(Mk3Download, EveryPairOfLateRepliesGivesTheExactLogOrAnError)
{
    // Just in time; late enough to be thrown away before the request goes again; late enough to come in while the
    // request waits again; and late for two attempts.
    const Clock::Duration delays[] = {990ms, 1001ms, 1004ms, 2100ms};
    int exact = 0;
    // Reply 3 is the last read before the blocks, and repeated requests carry the numbering past
    // the usual nine. This makes 36 pairs with 16 combinations of delays, 576 downloads.
    for (int first = 3; first < 11; ++first) {
        for (int second = first + 1; second < 12; ++second) {
            for (const Clock::Duration early : delays) {
                for (const Clock::Duration late : delays) {
                    reader.set_fault_plan([&](int number, QByteArray&) {
                        // The delay is set while the plan decides on this very reply, which lets
                        // the two late replies have different delays.
                        reader.set_fault_delay(number == first ? early : late);
                        return number == first || number == second ? Fault::Delay : Fault::None;
                    });
                    const DeviceStatus result = download();
                    // A success with a wrong log also goes to the else branch, where EXPECT_NE
                    // reports it.
                    if (result == ALL_OK && holds_the_log_from_its_start())
                        ++exact;
                    else
                        EXPECT_NE(result, ALL_OK)
                            << first << " " << second << " " << early.count() << " " << late.count();
                }
            }
        }
    }
    EXPECT_GT(exact, 0);
}

TEST_F(Mk3Download, RandomFaultPlansGiveTheExactLogOrAnError)
{
    int exact = 0;
    for (unsigned seed = 0; seed < 300; ++seed) {
        reader.set_fault_plan([&, mutator = Mutator(seed)](int, QByteArray&) mutable {
            if (!mutator.one_in(4))
                return Fault::None;
            reader.set_fault_delay(std::chrono::milliseconds(mutator.below(3500)));
            // Delay stands here twice, so two faults in five are late replies, of up to 3499 ms.
            constexpr Fault faults[] = {Fault::Delay, Fault::Delay, Fault::Drop, Fault::Corrupt, Fault::Truncate};
            return faults[mutator.below(std::size(faults))];
        });
        const DeviceStatus result = download();
        if (result == ALL_OK && holds_the_log_from_its_start())
            ++exact;
        else
            EXPECT_NE(result, ALL_OK) << seed;
    }
    EXPECT_GT(exact, 100);
}

} // namespace
} // namespace zento::test
