/*
 * Checks that programs sharing a logger folder do not lose each other's downloads, and that a lock
 * left behind does not shut them out for good. The other program is a forked child, a fault hook
 * that swaps the file in the middle of a save, or simply something left at the lock's path. The
 * tests first save a file to get its path, then set up the conflict and try to save again. The
 * outcome is read from the issue times in the file, its bytes, the messages and the time that
 * passed on `clock`.
 */
#include "app/store/tag_file_lock.h"
#include "tests/app/store/store_test.h"

#include <QSysInfo>

#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zento::test {
namespace {

using testing::ElementsAre;

/// Two programs that save into one logger folder, as on a share.
class SharedFolder : public StoreTest {
protected:
    /// The issue times of the downloads in the file, sorted.
    static std::vector<DayNumber> downloads_in(const QString& path)
    {
        // Reads the table directly instead of opening the file as the user would, so the shown
        // download is left alone. The password is that of one logger type, so the method suits
        // files of that type only.
        const Database database(path, current_format(TYPE_VT61T)->password(), Database::Access::Read);
        std::vector<DayNumber> issued;
        for (const Record& row : database.select(logger_table, {"Issued_DateTime"}))
            issued.push_back(row.real("Issued_DateTime"));
        std::ranges::sort(issued);
        return issued;
    }

    /// A copy of the file to which a program that takes no lock has added a download; gives the copy's path.
    QString changed_elsewhere(const QString& path)
    {
        QString theirs = sandbox.path("theirs.SDB");
        // Starts from the file as it is now, so the copy holds its downloads plus the added one
        // and can stand in for it whole.
        copy_file(path, theirs);
        Database database(theirs, current_format(TYPE_VT61T)->password(), Database::Access::Write);
        const SampleDownload download = sample_download(TYPE_VT61T, 30, sample_issue_time - 2);
        Add_Data_To_Temp_dB(database, download_rows(*download.logger, download.readings, {}, *current_format(11)),
                            *current_format(11));
        return theirs;
    }

    /// The save that meets that change refuses, and the file holds the other program's download beside its own.
    void expect_their_change_kept(const QString& path)
    {
        messages.expect("Another program is using the logger file");
        EXPECT_FALSE(try_to_save(sample_download(TYPE_VT61T, 30)));
        // Removes the hook first, so that the swap takes no part in the check.
        set_file_fault_hook({});
        // The download issued at `sample_issue_time` is the refused one and must be absent.
        EXPECT_THAT(downloads_in(path), ElementsAre(sample_issue_time - 2, sample_issue_time - 1));
    }

    QString path_of(const SampleDownload& download) const
    {
        return folder + '/' + tag_file_name(*download.logger).toUpper();
    }
};

TEST_F(SharedFolder, TwoProgramsSavingAtOnceLoseNothing)
{
    constexpr int saves_each = 8;
    const QString path = save(sample_download(TYPE_VT61T, 300, sample_issue_time - 100));

    std::vector<pid_t> programs;
    for (int program = 0; program < 2; ++program) {
        // Each child has its own copy of the fixture's memory, so the two meet only through the
        // files in the folder.
        const pid_t child = fork();
        if (child == 0) {
            AnyMessages boxes;
            int saved = 0;
            // As a user would, each saves again when told that the other program is using the file.
            for (int attempt = 0; saved < saves_each && attempt < 200; ++attempt) {
                // Program 0 issues at offsets 0 to 7 and program 1 at 100 to 107, so no two
                // downloads coincide. After a refusal `saved` stays the same and the same download
                // is tried again; the limit of 200 attempts ends a child that gets nowhere.
                if (try_to_save(sample_download(TYPE_VT61T, 300, sample_issue_time + program * 100 + saved)))
                    ++saved;
            }
            // A failed expectation inside a child would not reach the parent's results, so
            // everything the child learned goes into its exit code.
            const bool only_busy = std::ranges::all_of(boxes.texts, [](const QString& text) {
                return text.contains("Data Saved") || text.contains("Another program is using");
            });
            _exit(saved == saves_each && only_busy ? 0 : 1);
        }
        programs.push_back(child);
    }
    for (const pid_t child : programs) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }

    std::vector<DayNumber> expected{sample_issue_time - 100};
    for (int program = 0; program < 2; ++program) {
        for (int saved = 0; saved < saves_each; ++saved)
            expected.push_back(sample_issue_time + program * 100 + saved);
    }
    std::ranges::sort(expected);
    // 17 downloads in all: the first one and 8 from each program.
    EXPECT_EQ(downloads_in(path), expected);
    EXPECT_THAT(files_in("Bad Files"), ElementsAre());
    EXPECT_THAT(files_in("Temp"), ElementsAre());
}

TEST_F(SharedFolder, AFileInUseIsWaitedForThenLeftAloneAndNeverTakenForDamaged)
{
    const SampleDownload first = sample_download(TYPE_VT61T, 30, sample_issue_time - 1);
    const QString path = save(first);
    const QByteArray before = read_file(path);

    // Two pipes keep the processes in step: the child reports that it holds the lock, then keeps
    // it until the parent sends a byte.
    int to_other[2];
    int from_other[2];
    ASSERT_EQ(pipe(to_other), 0);
    ASSERT_EQ(pipe(from_other), 0);
    const pid_t other = fork();
    if (other == 0) {
        TagFileLock lock(path);
        char signal = lock.acquire() ? 'y' : 'n';
        const bool told = write(from_other[1], &signal, 1) == 1 && read(to_other[0], &signal, 1) == 1;
        // `_exit` skips the destructor of `lock`, so the child ends without releasing it and the
        // last save of this test has to get past what remains.
        _exit(told ? 0 : 1);
    }
    char answer = 0;
    // Blocks until the child has answered. Without this the save below could run before the lock
    // is taken.
    ASSERT_EQ(read(from_other[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');

    const Clock::Duration start = clock.elapsed();
    messages.expect("Another program is using the logger file " + QFileInfo(path).fileName());
    EXPECT_FALSE(try_to_save(sample_download(TYPE_VT61T, 30)));
    // The save must wait out its full patience before it gives up.
    EXPECT_GE(clock.elapsed() - start, std::chrono::seconds(TagFileLock::patience_seconds));
    EXPECT_TRUE(read_file(path) == before);
    EXPECT_THAT(files_in("Bad Files"), ElementsAre());

    ASSERT_EQ(write(to_other[1], "x", 1), 1);
    int status = 0;
    // The child must have ended before the next save, or its lock would still count as held.
    waitpid(other, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    save(sample_download(TYPE_VT61T, 30));
    EXPECT_THAT(downloads_in(path), ElementsAre(sample_issue_time - 1, sample_issue_time));
}

TEST_F(SharedFolder, AReplaceRefusesWhenAnotherProgramChangedTheFileMeanwhile)
{
    const QString path = save(sample_download(TYPE_VT61T, 30, sample_issue_time - 1));
    // A program that takes no lock writes the file while the copy is read back, before it would replace it.
    const QString theirs = changed_elsewhere(path);
    int reads = 0;
    set_file_fault_hook([&](FileOperation operation, const QString& staged) {
        // Lets two reads of the staged copy pass and swaps the file at the third. The counter
        // equals 3 just once, so there is one swap, and returning 0 lets the read itself succeed.
        if (operation == FileOperation::Read && staged.contains("/Temp/") && ++reads == 3)
            replace_file(theirs, path);
        return 0;
    });
    expect_their_change_kept(path);
}

TEST_F(SharedFolder, AChangeMadeRightBeforeTheReplaceIsNeverOverwritten)
{
    const QString path = save(sample_download(TYPE_VT61T, 30, sample_issue_time - 1));
    const QString theirs = changed_elsewhere(path);
    // A program that takes no lock writes the file once the copy is synced, as the copy is renamed.
    bool changed = false;
    set_file_fault_hook([&](FileOperation operation, const QString& target) {
        // `std::exchange` sets the flag before the swap starts, so a further rename onto the same
        // path, even one made by the swap itself, does not start another.
        if (operation == FileOperation::Rename && target == path && !std::exchange(changed, true))
            replace_file(theirs, path);
        return 0;
    });
    expect_their_change_kept(path);
}

TEST_F(SharedFolder, ASpecialFileWhereTheLockBelongsIsNamedAndLeftAlone)
{
    const QString path = save(sample_download(TYPE_VT61T, 30, sample_issue_time - 1));
    const QByteArray before = read_file(path);
    const QString lock = TagFileLock::lock_path(path);
    // A folder takes the lock's name.
    ASSERT_TRUE(QDir().mkdir(lock));

    const Clock::Duration start = clock.elapsed();
    messages.expect(lock + " is not an ordinary file");
    EXPECT_FALSE(try_to_save(sample_download(TYPE_VT61T, 30)));
    // Waiting would not turn the folder into a lock, so the refusal must come before the patience
    // runs out.
    EXPECT_LT(clock.elapsed() - start, std::chrono::seconds(TagFileLock::patience_seconds));
    EXPECT_TRUE(read_file(path) == before);
    EXPECT_TRUE(QFileInfo(lock).isDir());
}

TEST_F(SharedFolder, NoLockLeftBehindBlocksTheFileForGood)
{
    const QString path = save(sample_download(TYPE_VT61T, 30));
    const QString lock = TagFileLock::lock_path(path);
    const QByteArray at = QFile::encodeName(lock);
    const QByteArray here = QSysInfo::machineHostName().toUtf8();
    QFile boot_file("/proc/sys/kernel/random/boot_id");
    // The placeholder keeps the cases usable where the boot id cannot be read.
    const QByteArray boot = boot_file.open(QIODevice::ReadOnly) ? boot_file.readLine().trimmed() : QByteArray("x");
    // A child that has ended and been waited for supplies the number of a process that no longer
    // runs.
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    // The parent process outlives the test, so its number belongs to a running process throughout.
    const QByteArray running = QByteArray::number(getppid());
    // What Qt's layout held; empty where the system keeps no machine id.
    const QByteArray machine_id = QSysInfo::machineUniqueId();

    // How a leftover stops blocking: `AtOnce` lets the first save through, `WhenStale` refuses
    // until the lock is old enough, and `Named` refuses with a message that gives the path and
    // leaves the logger file unchanged.
    enum class End { AtOnce, WhenStale, Named };
    struct Case {
        const char* what;
        std::function<void()> leave;
        End end;
    };
    // Returns a function that writes the lock later, when its case runs. `lines` is captured by
    // value because the argument is gone by then; `lock` outlives the cases and is captured by
    // reference.
    const auto text = [&](const QByteArray& lines) { return [&, lines] { write_file(lock, lines); }; };
    // The lines of a lock begin with process number, machine name and boot id. The parent's number
    // shows what they decide: with a boot line that does not fit, the lock goes at once; with no
    // boot line the process may be the owner, so only age frees it. Numbers 0, -1 and 1 and locks
    // of other machines also wait for age.
    const Case cases[] = {
        {"of a process that ended here", text(QByteArray::number(gone) + '\n' + here + '\n' + boot + " 1\n"),
         End::AtOnce},
        {"of a number given to another process since", text(running + '\n' + here + '\n' + boot + " 1\n"), End::AtOnce},
        {"of an earlier boot", text(running + '\n' + here + "\nanother-boot 1\n"), End::AtOnce},
        {"of this program, which holds no lock", text(QByteArray::number(getpid()) + '\n' + here + '\n'), End::AtOnce},
        {"of a number past any process", text("2147483647\n" + here + '\n'), End::AtOnce},
        {"of an earlier version, in Qt's layout, of a process that ended",
         text(QByteArray::number(gone) + "\nzento\n" + here + '\n' + machine_id + '\n' + boot + '\n'), End::AtOnce},
        {"empty", text({}), End::AtOnce},
        {"zeroed", text(QByteArray(64, '\0')), End::AtOnce},
        {"garbled", text("\x7f\x45\x4c\x46 garbled"), End::AtOnce},
        {"longer than any lock", text(QByteArray(4096, 'x')), End::AtOnce},
        {"of an earlier version, naming a running process", text(running + '\n' + here + '\n'), End::WhenStale},
        {"of process 0", text("0\n" + here + '\n'), End::WhenStale},
        {"of process -1", text("-1\n" + here + '\n'), End::WhenStale},
        {"of process 1", text("1\n" + here + '\n'), End::WhenStale},
        {"of another machine", text("4242\nfreezer-pc\n"), End::WhenStale},
        {"of another machine of the same name",
         text(running + '\n' + here + '\n' + boot + " 1\n0123456789abcdef0123456789abcdef\n"), End::WhenStale},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(lock)); }, End::Named},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(at.constData(), 0644), 0); }, End::Named},
        {"a link to nowhere", [&] { ASSERT_EQ(symlink("/nowhere", at.constData()), 0); }, End::Named},
        {"a link to a lock", [&] { ASSERT_EQ(symlink(QFile::encodeName(path).constData(), at.constData()), 0); },
         End::Named},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        test.leave();
        // Taken anew in each case, since earlier cases have saved to the same file.
        const QByteArray before = read_file(path);
        switch (test.end) {
        case End::AtOnce:
            save(sample_download(TYPE_VT61T, 30));
            break;
        case End::WhenStale: {
            messages.expect("Another program is using the logger file");
            EXPECT_FALSE(try_to_save(sample_download(TYPE_VT61T, 30)));
            // Dates the lock one minute past the stale limit, which spares the test the real wait.
            const timeval then{.tv_sec = time(nullptr) - time_t{60} * (TagFileLock::stale_after_minutes + 1),
                               .tv_usec = 0};
            const timeval times[2] = {then, then};
            // `lutimes` sets the times of the entry itself and would not follow a link.
            ASSERT_EQ(lutimes(at.constData(), times), 0);
            save(sample_download(TYPE_VT61T, 30));
            break;
        }
        // Cleaning up takes both calls below: `unlink` removes the pipe and the links without
        // touching their targets, `rmdir` removes the folder, and the call that does not suit the
        // entry simply fails.
        case End::Named:
            messages.expect(lock + " is not an ordinary file");
            EXPECT_FALSE(try_to_save(sample_download(TYPE_VT61T, 30)));
            EXPECT_TRUE(read_file(path) == before);
            ::unlink(at.constData());
            ::rmdir(at.constData());
            break;
        }
        // `exists` follows links and reports false for one that leads nowhere, so links are asked
        // about separately.
        EXPECT_FALSE(QFileInfo::exists(lock) || QFileInfo(lock).isSymLink());
    }
    // All the saves used the same issue time, so they add up to one download.
    EXPECT_THAT(downloads_in(path), ElementsAre(sample_issue_time));
}

TEST_F(SharedFolder, ALockThatCannotBeMadeIsNotBlamedOnAnotherProgram)
{
    const QString path = save(sample_download(TYPE_VT61T, 30, sample_issue_time - 1));
    const QByteArray before = read_file(path);
    const QString staging = folder + "/Temp";
    ASSERT_TRUE(QDir(staging).removeRecursively());
    // A plain file in the place of the folder means that the lock cannot be created at all.
    write_file(staging, "not a folder");

    const QString reason = "Zento could not make the lock that keeps other programs away from the logger file " +
                           QFileInfo(path).fileName();
    messages.expect(reason);
    EXPECT_FALSE(try_to_save(sample_download(TYPE_VT61T, 30)));
    // Opening still works without the lock. It is needed here so that there are comments to save,
    // and that second way of saving must give the same reason.
    ASSERT_TRUE(open(path));
    messages.expect(reason);
    messages.expect("Save error");
    EXPECT_FALSE(save_comments());
    EXPECT_TRUE(read_file(path) == before);
    // Goes through all messages shown in the test, so a wrong explanation beside the right one is
    // caught too.
    for (const Message& message : messages.shown)
        EXPECT_FALSE(message.text.contains("Another program")) << message.text.toStdString();
}

TEST_F(SharedFolder, AStaleLockWhoseGuardCannotBeTakenIsLeftAndTheUserLearnsWhy)
{
    const QString path = save(sample_download(TYPE_VT61T, 30, sample_issue_time - 1));
    const QByteArray before = read_file(path);
    const QString lock = TagFileLock::lock_path(path);
    // The guard lies in the same folder as the lock, and a leftover lock is removed only by a
    // program that can take it.
    const QString guard = QFileInfo(lock).path() + "/.lock-guard";
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    // Names a process that has ended, so only the guard stands between the save and the removal of
    // this lock.
    const QByteArray stale = QByteArray::number(gone) + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
    write_file(lock, stale);
    // The first save may have left an ordinary guard file, which would make `mkdir` fail.
    remove_file(guard);
    ASSERT_TRUE(QDir().mkdir(guard));

    const Clock::Duration start = clock.elapsed();
    messages.expect("was left behind by a program that is no longer running");
    EXPECT_FALSE(try_to_save(sample_download(TYPE_VT61T, 30)));
    // The message must also carry the cause, with the guard's path, so that the user knows what to
    // clear away.
    EXPECT_THAT(messages.shown.back().text.toStdString(),
                testing::HasSubstr((guard + ": it is not an ordinary file").toStdString()));
    EXPECT_LT(clock.elapsed() - start, std::chrono::seconds(TagFileLock::patience_seconds));
    EXPECT_TRUE(read_file(path) == before);
    // Without the guard the lock must stay exactly as it was, even though its owner is gone.
    EXPECT_TRUE(read_file(lock) == stale);

    // With the guard's place free again, the same stale lock no longer holds up the save, and both
    // downloads are in the file.
    ASSERT_TRUE(QDir().rmdir(guard));
    save(sample_download(TYPE_VT61T, 30));
    EXPECT_THAT(downloads_in(path), ElementsAre(sample_issue_time - 1, sample_issue_time));
}

} // namespace
} // namespace zento::test
