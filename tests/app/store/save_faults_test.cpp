/*
 * Makes saves fail in different ways and checks that the logger file ends up with its old
 * downloads or with the complete new state, and that the user is told which. The failures come
 * from the file fault hook, a killed child process, a file size limit, readings that do not match
 * and damaged bytes. Several tests start from a file with two downloads and save a replacement for
 * the second, then tell the outcome from the number of readings in each download.
 */
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/store/annotations.h"
#include "app/store/legacy_file.h"
#include "app/store/probe.h"
#include "tests/app/store/store_test.h"

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>

namespace zento::test {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

class SaveFaults : public StoreTest {
protected:
    /// The number of readings of each download in the file.
    static std::vector<int> stored(const QString& path)
    {
        std::vector<int> counts;
        // Downloads are opened by number from 1, so the next is one more than the count so far,
        // and the first that does not open ends the list. Each open overwrites `Device_Readings`,
        // so callers must copy readings they still need.
        while (QFile::exists(path) && open(path, int(counts.size()) + 1))
            counts.push_back(int(Device_Readings[0].reading_dates.size()));
        return counts;
    }

    /// Calls `strike` at the n-th file operation in the logger-file folder. The flag tells whether there was one.
    std::shared_ptr<bool> at_operation(int n, const std::function<int()>& strike) const
    {
        // Shared, because the hook that sets the flag goes on living after this method has
        // returned.
        auto struck = std::make_shared<bool>();
        set_file_fault_hook([=, this](FileOperation, const QString& path) mutable {
            // Paths outside the folder do not count down `n`. With n = 3 the third matching
            // operation brings it to 0 and strikes; later ones make it negative and pass.
            if (!path.startsWith(folder) || --n != 0)
                return 0;
            *struck = true;
            return strike();
        });
        return struck;
    }

    /// A file of two downloads, the second of which the tests replace.
    QString two_downloads()
    {
        // Issued earlier than the second, so it stays a separate download. The second has the same
        // default issue time as `replacement`, so a save turns 10, 20 into 10, 3000.
        save(sample_download(18, 10, sample_issue_time - 7));
        return save(sample_download(18, 20));
    }

    const SampleDownload replacement = sample_download(18, 3000);
};

TEST_F(SaveFaults, AFailureAtAnyOperationLosesNothingAndIsReported)
{
    const QString path = two_downloads();
    const QByteArray before = read_file(path);
    for (const bool new_file : {false, true}) {
        int operation = 0;
        // Each round strikes one operation later. The loop ends with the first round that has no
        // such operation left, which is therefore a save without a fault.
        for (bool struck = true; struck;) {
            SCOPED_TRACE(++operation);
            new_file ? remove_file(path) : write_file(path, before);
            AnyMessages boxes;
            const auto fault = at_operation(operation, [] { return ENOSPC; });
            const bool saved = try_to_save(replacement);
            set_file_fault_hook({});
            struck = *fault;

            // The result is not compared with `struck`, because a save may survive a fault in some
            // operations. What counts is that message, return value and file agree.
            EXPECT_EQ(boxes.texts.contains("Data Saved"), saved);
            EXPECT_FALSE(boxes.texts.isEmpty() || boxes.texts.join(' ').contains("damaged") || db_busy);
            if (saved)
                EXPECT_EQ(stored(path), (new_file ? std::vector{3000} : std::vector{10, 3000}));
            else
                EXPECT_TRUE(new_file ? !QFile::exists(path) : read_file(path) == before);
        }
        // Proves that the loop did real work: the last round struck nothing, so more than 7 rounds
        // means at least 7 operations were made to fail.
        EXPECT_GT(operation, 7);
    }
}

TEST_F(SaveFaults, ASaveKilledAtAnyOperationLosesNothingAndTheNextOneWorks)
{
    const QString path = two_downloads();
    const QByteArray before = read_file(path);
    // Differs from the 0 and 1 with which a child that finishes its save exits, so the loop goes
    // on only while the kill took place.
    constexpr int killed = 9;
    int operation = 0;
    for (int status = killed; status == killed;) {
        SCOPED_TRACE(++operation);
        write_file(path, before);
        const pid_t child = fork();
        if (child == 0) {
            AnyMessages boxes;
            // `_exit` runs no destructors and flushes nothing, so temporary files and locks stay
            // behind as after a real kill.
            at_operation(operation, []() -> int { _exit(killed); });
            _exit(try_to_save(replacement) ? 0 : 1);
        }
        ASSERT_EQ(waitpid(child, &status, 0), child);
        status = WEXITSTATUS(status);
        // Both results are right, depending on whether the kill came before or after the new file
        // took the old one's place.
        EXPECT_THAT(stored(path), AnyOf(ElementsAre(10, 20), ElementsAre(10, 3000)));

        // A later save of the same mission keeps whatever the file held of it.
        save(sample_download(18, 30));
        EXPECT_THAT(stored(path), AnyOf(ElementsAre(10, 30), ElementsAre(10, 3000)));
    }
    EXPECT_GT(operation, 8);
}

TEST_F(SaveFaults, ADiskThatFillsUpUnderTheEngineLeavesTheFileAlone)
{
    const QString path = two_downloads();
    const QByteArray before = read_file(path);
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Leaves room for 4096 bytes more than the present file, too little for 3000 readings. The
    // hard limit stays as it was, so that the soft one can be raised again afterwards.
    const rlimit little_room{static_cast<rlim_t>(before.size() + 4096), unlimited.rlim_max};

    messages.expect("disk");
    messages.expect("Data not saved.");
    // By default this signal ends the process when a write passes the limit. Ignored, the write
    // fails with an error that the save can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &little_room);
    EXPECT_FALSE(try_to_save(replacement));
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, handler);

    EXPECT_TRUE(read_file(path) == before);
    EXPECT_THAT(files_in("Temp"), ElementsAre());
}

TEST_F(SaveFaults, AGraphThatCannotBeReadBackLeavesTheFileAlone)
{
    const QString path = two_downloads();
    DEVICE_READINGS samples = replacement.readings;
    // The second channel now has one value fewer than there are dates, and the message must name
    // that channel.
    samples.channel_values[1].pop_back();
    messages.expect("CH2");
    messages.expect("Data not saved.");
    EXPECT_FALSE(told(Save_Multi_dB_File(shown_download(), *replacement.logger, samples)));
    EXPECT_THAT(stored(path), ElementsAre(10, 20));
}

TEST_F(SaveFaults, AnUnreadableFileIsSetAsideWholeAndTheDownloadGoesToAFreshOne)
{
    const QString path = two_downloads();
    const QByteArray whole = read_file(path);
    QByteArray flipped = whole;
    // Inverts one byte and keeps the size, so the damage shows only in the content.
    flipped[flipped.size() - 600] = static_cast<char>(~flipped[flipped.size() - 600]);

    for (const QByteArray& damaged : {QByteArray(), whole.left(whole.size() / 2), flipped, QByteArray(4096, 'J')}) {
        SCOPED_TRACE(damaged.size());
        write_file(path, damaged);
        messages.expect("failed its checks");
        messages.expect("Data Saved");
        EXPECT_TRUE(try_to_save(replacement));
        // The old downloads are not carried over into the fresh file; they remain in the copy set
        // aside.
        EXPECT_THAT(stored(path), ElementsAre(3000));

        const QStringList set_aside = files_in("Bad Files");
        ASSERT_EQ(set_aside.size(), 1);
        EXPECT_TRUE(read_file(folder + "/Bad Files/" + set_aside[0]) == damaged);
        // Leaves the folder empty, so that the next round again finds exactly one file.
        remove_file(folder + "/Bad Files/" + set_aside[0]);
    }
}

TEST_F(SaveFaults, ChangesToADamagedFileThatCannotBeMovedAreToldUnsaved)
{
    const QString path = save(sample_download(TYPE_VT9000, 10));
    // Opened while still whole, so the damage arises between opening and saving the comments.
    ASSERT_TRUE(open(path));
    QByteArray damaged = read_file(path);
    damaged[damaged.size() - 600] = static_cast<char>(~damaged[damaged.size() - 600]);
    write_file(path, damaged);
    ASSERT_TRUE(QDir(folder + "/Bad Files").removeRecursively());
    // A plain file under the folder's name leaves the damaged file nowhere to go.
    write_file(folder + "/Bad Files", "a file in the folder's place");
    messages.expect("could not be moved");
    messages.expect("Save error");
    EXPECT_FALSE(save_comments());
    EXPECT_TRUE(read_file(path) == damaged);
}

TEST_F(SaveFaults, ADamagedPageNeverYieldsOtherReadingsNorBlocksSavingForGood)
{
    const QString path = save(sample_download(11, 600));
    ASSERT_TRUE(open(path));
    // A copy, since each later `open` replaces the global readings.
    const DEVICE_READINGS intact = Device_Readings[0];
    const QByteArray whole = read_file(path);

    const AnyMessages boxes;
    // Changes a single bit per round, at 500, 1524, 2548 and so on, each time starting from the
    // whole file.
    for (qsizetype position = 500; position < whole.size(); position += 1024) {
        QByteArray flipped = whole;
        flipped[position] = static_cast<char>(flipped[position] ^ 1);
        write_file(path, flipped);
        // The file may be refused or may still open, but if it opens the readings must equal the
        // intact ones.
        if (open(path)) {
            EXPECT_TRUE(Device_Readings[0].channel_values == intact.channel_values &&
                        Device_Readings[0].reading_dates == intact.reading_dates)
                << position;
        }
        set_read_only(path, false);
        EXPECT_TRUE(try_to_save(sample_download(11, 5, sample_issue_time + 1))) << position;
        EXPECT_EQ(files_in("Bad Files").size(), 1) << position;
        EXPECT_THAT(stored(path), ElementsAre(5)) << position;
        QDir(folder + "/Bad Files").removeRecursively();
    }
}

} // namespace
} // namespace zento::test
