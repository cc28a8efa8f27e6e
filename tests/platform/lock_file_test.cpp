#include "platform/lock_file.h"

#include "platform/files.h"
#include "tests/support/sandbox.h"

#include <QFile>
#include <QSysInfo>

#include <QDir>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zento::test {
namespace {

using LockFiles = SandboxTest;
using Attempt = LockFile::Attempt;

constexpr std::chrono::seconds an_hour{3600};

/// A lock file as a program of this machine leaves it, naming process `pid`.
QByteArray lock_naming(pid_t pid, const QByteArray& identity = {})
{
    QByteArray text = QByteArray::number(pid) + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
    if (!identity.isEmpty())
        text += identity + '\n';
    return text;
}

QByteArray readable_boot_id()
{
    QFile file("/proc/sys/kernel/random/boot_id");
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray();
}

TEST_F(LockFiles, AnotherProgramHoldsTheLockUntilItEndsOrIsKilled)
{
    const QString path = sandbox.path("FILE.SDB.lock");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t other = fork();
    if (other == 0) {
        LockFile lock(path, an_hour);
        const char taken = lock.try_lock() == Attempt::Locked ? 'y' : 'n';
        (void)!write(ready[1], &taken, 1);
        pause();
        _exit(0);
    }
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 'y');

    LockFile lock(path, an_hour);
    EXPECT_EQ(lock.try_lock(), Attempt::InUse);
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    EXPECT_EQ(lock.try_lock(), Attempt::Locked);
}

TEST_F(LockFiles, ALockWhoseProcessNumberWasGivenToAnotherProcessSinceIsTakenOver)
{
    const QString path = sandbox.path("FILE.SDB.lock");
    // The parent of this test runs, but it is not the program that made these locks: that ran before a restart,
    // or started at another moment.
    for (const QByteArray& identity :
         {QByteArray("00000000-0000-0000-0000-000000000000 1"), readable_boot_id() + " 1"}) {
        SCOPED_TRACE(identity.toStdString());
        write_file(path, lock_naming(getppid(), identity));
        LockFile lock(path, an_hour);
        EXPECT_EQ(lock.try_lock(), Attempt::Locked);
    }

    // A lock of an earlier version, which names no more than the number, is kept while that number runs.
    write_file(path, lock_naming(getppid()));
    LockFile lock(path, an_hour);
    EXPECT_EQ(lock.try_lock(), Attempt::InUse);
}

TEST_F(LockFiles, ALockOfAnotherMachineOfTheSameNameIsLeftToItUntilItIsStale)
{
    // Its holder's number runs nowhere here, nor does it need to.
    const QString path = sandbox.path("FILE.SDB.lock");
    pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    write_file(path, lock_naming(gone, "00000000-0000-0000-0000-000000000000 1\n00000000000000000000000000000000"));
    LockFile lock(path, an_hour);
    EXPECT_EQ(lock.try_lock(), Attempt::InUse);
}

/// A program of this machine that has ended, as its lock names it.
QByteArray lock_of_an_ended_program()
{
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    return lock_naming(gone, readable_boot_id() + " 1");
}

/// As if it had been made `seconds` ago.
void age(const QString& path, int seconds)
{
    const timeval then{.tv_sec = time(nullptr) - seconds, .tv_usec = 0};
    const timeval times[2] = {then, then};
    ASSERT_EQ(lutimes(QFile::encodeName(path).constData(), times), 0);
}

// On the real clock, since the programs race each other for real.
TEST(StaleLockTakeOver, ProgramsThatTakeOverOneStaleLockTogetherNeverHoldItAtOnce)
{
    const Sandbox sandbox;
    const QString path = sandbox.path("FILE.SDB.lock");
    const QByteArray holder = sandbox.path("holder").toLocal8Bit();
    const QByteArray stale = lock_of_an_ended_program();
    constexpr int programs = 8;
    constexpr int rounds = 100;

    std::vector<pid_t> children;
    for (int program = 0; program < programs; ++program) {
        const pid_t child = fork();
        if (child == 0) {
            int twice = 0;
            for (int round = 0; round < rounds;) {
                LockFile lock(path, an_hour);
                if (lock.try_lock() != Attempt::Locked)
                    continue;
                ++round;
                const int mark = ::open(holder.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
                if (mark < 0) {
                    ++twice;
                    continue;
                }
                usleep(500);
                ::close(mark);
                ::unlink(holder.constData());
                // It leaves the lock as a program that ended would, for the others to take over together.
                lock.unlock();
                const QString own = path + QString(".%1.stale").arg(getpid());
                write_file(own, stale);
                (void)::link(QFile::encodeName(own).constData(), QFile::encodeName(path).constData());
                ::unlink(QFile::encodeName(own).constData());
            }
            _exit(twice == 0 ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_EQ(WEXITSTATUS(status), 0) << "a program found the lock held by another";
    }
}

TEST_F(LockFiles, ALockOnlyItsHolderMayHaveMadeIsRemovedOnlyByIt)
{
    const QString path = sandbox.path("FILE.SDB.lock");
    LockFile mine(path, an_hour);
    ASSERT_EQ(mine.try_lock(), Attempt::Locked);
    // Another program, wrongly, took it over meanwhile.
    remove_file(path);
    write_file(path, lock_naming(getppid(), readable_boot_id() + " 1"));
    const QByteArray theirs = read_file(path);
    mine.unlock();
    EXPECT_TRUE(read_file(path) == theirs);
}

TEST_F(LockFiles, ALockThatCannotBeJudgedGoesStaleWithAgeAndASpecialFileIsNamed)
{
    const QString path = sandbox.path("FILE.SDB.lock");
    struct Case {
        const char* what;
        QByteArray text;
    };
    const Case cases[] = {
        {"an earlier version's, of a running process", lock_naming(getppid())},
        {"of process 0", lock_naming(0)},
        {"of process -1", lock_naming(-1)},
        {"of process 1", lock_naming(1)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        write_file(path, test.text);
        LockFile lock(path, an_hour);
        EXPECT_EQ(lock.try_lock(), Attempt::InUse);
        age(path, 2 * an_hour.count());
        EXPECT_EQ(lock.try_lock(), Attempt::Locked);
        lock.unlock();
    }
    if (geteuid() != 0) {
        write_file(path, lock_naming(getppid(), readable_boot_id() + " 1"));
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0), 0);
        LockFile unreadable(path, an_hour);
        EXPECT_EQ(unreadable.try_lock(), Attempt::InUse);
        age(path, 2 * an_hour.count());
        EXPECT_EQ(unreadable.try_lock(), Attempt::Locked);
    }

    // None of them is opened, nor removed: a pipe would make a reader wait for ever.
    const QByteArray at = QFile::encodeName(path);
    const std::function<void()> special_files[] = {
        [&] { ASSERT_TRUE(QDir().mkdir(path)); },
        [&] { ASSERT_EQ(mkfifo(at.constData(), 0644), 0); },
        [&] { ASSERT_EQ(symlink("/nowhere", at.constData()), 0); },
    };
    for (const auto& make : special_files) {
        ::unlink(at.constData());
        ::rmdir(at.constData());
        make();
        LockFile lock(path, an_hour);
        EXPECT_EQ(lock.try_lock(), Attempt::NotAFile);
        EXPECT_EQ(lock.take_over(), Attempt::NotAFile);
        struct stat status;
        EXPECT_EQ(lstat(at.constData(), &status), 0);
    }
}

/// A lock of an ended program in the folder of `path`, whose guard cannot be taken, is left as it is, and the
/// attempt says why, even when the user says that its holder is gone.
TEST_F(LockFiles, AStaleLockIsNeverTakenOverWithoutItsGuard)
{
    const QString path = sandbox.path("FILE.SDB.lock");
    const QString guard = sandbox.path(".lock-guard");
    const QByteArray at = QFile::encodeName(guard);
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* why;
    };
    std::vector<Case> cases = {
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(guard)); }, "not an ordinary file"},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(at.constData(), 0666), 0); }, "not an ordinary file"},
        {"a link to nowhere", [&] { ASSERT_EQ(symlink("/nowhere", at.constData()), 0); }, "not an ordinary file"},
        {"a link to a file", [&] { ASSERT_EQ(symlink("/etc/hostname", at.constData()), 0); }, "not an ordinary file"},
    };
    if (geteuid() != 0) {
        cases.push_back({"a file that this account may not open",
                         [&] {
                             write_file(guard, "");
                             ASSERT_EQ(chmod(at.constData(), 0), 0);
                         },
                         "ermission denied"});
    }
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ::unlink(at.constData());
        ::rmdir(at.constData());
        test.make();
        const QByteArray stale = lock_of_an_ended_program();
        write_file(path, stale);
        LockFile lock(path, an_hour);
        EXPECT_EQ(lock.try_lock(), Attempt::Unguarded);
        EXPECT_THAT(lock.guard_problem().toStdString(),
                    testing::AllOf(testing::HasSubstr(".lock-guard"), testing::HasSubstr(test.why)));
        EXPECT_EQ(lock.take_over(), Attempt::Unguarded);
        EXPECT_TRUE(read_file(path) == stale);
    }
    ::unlink(at.constData());
    LockFile lock(path, an_hour);
    EXPECT_EQ(lock.try_lock(), Attempt::Locked);
}

/// Runs `work` as another account that belongs to the group `group`, and gives its exit code.
int as_member_of(gid_t group, uid_t user, const std::function<int()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        umask(022);
        if (setgroups(1, &group) != 0 || setgid(group) != 0 || setuid(user) != 0)
            _exit(100);
        _exit(work());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

// Two accounts of one group that share a logger folder.
TEST_F(LockFiles, EveryMemberOfTheFoldersGroupTakesTheGuard)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the system's administrator may act as two accounts";
    constexpr uid_t ann = 47'101;
    constexpr uid_t bob = 47'102;
    constexpr gid_t loggers = 47'100;
    const QString folder = sandbox.path("Logger Files");
    const QByteArray folder_at = QFile::encodeName(folder);
    make_folder(folder);
    ASSERT_EQ(chmod(QFile::encodeName(sandbox.home()).constData(), 0755), 0);
    ASSERT_EQ(chown(folder_at.constData(), ann, loggers), 0);
    ASSERT_EQ(chmod(folder_at.constData(), 02770), 0);
    const QString path = folder + "/FILE.SDB.lock";
    const QByteArray guard = QFile::encodeName(folder + "/.lock-guard");

    // Ann's program makes the guard when it removes its own lock.
    EXPECT_EQ(as_member_of(loggers, ann,
                           [&] {
                               LockFile lock(path, an_hour);
                               return lock.try_lock() == Attempt::Locked ? 0 : 1;
                           }),
              0);
    struct stat made;
    ASSERT_EQ(stat(guard.constData(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0660u);

    // Bob's program meets a stale lock while another program holds the guard, and waits for it.
    write_file(path, lock_of_an_ended_program());
    const int held = ::open(guard.constData(), O_RDONLY);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    EXPECT_EQ(as_member_of(loggers, bob,
                           [&] {
                               LockFile lock(path, an_hour);
                               return lock.try_lock() == Attempt::InUse ? 0 : 1;
                           }),
              0);
    ::close(held);
    EXPECT_EQ(as_member_of(loggers, bob,
                           [&] {
                               LockFile lock(path, an_hour);
                               return lock.try_lock() == Attempt::Locked ? 0 : 1;
                           }),
              0);

    // A guard that an earlier version made for Ann alone stops Bob's program from taking over, which says why.
    ASSERT_EQ(chmod(guard.constData(), 0600), 0);
    write_file(path, lock_of_an_ended_program());
    EXPECT_EQ(as_member_of(loggers, bob,
                           [&] {
                               LockFile lock(path, an_hour);
                               return lock.try_lock() == Attempt::Unguarded &&
                                              lock.guard_problem().contains("ermission denied")
                                          ? 0
                                          : 1;
                           }),
              0);
    // Ann's program opens it to the group again.
    EXPECT_EQ(as_member_of(loggers, ann,
                           [&] {
                               LockFile lock(path, an_hour);
                               return lock.try_lock() == Attempt::Locked ? 0 : 1;
                           }),
              0);
    ASSERT_EQ(stat(guard.constData(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0660u);
}

// A bare container or changed root keeps no machine id.
TEST_F(LockFiles, WithoutAMachineIdTheLockNamesAStandInThatTellsMachinesApart)
{
    const QString path = sandbox.path("FILE.SDB.lock");
    const pid_t child = fork();
    if (child == 0) {
        const bool hidden =
            geteuid() == 0 && unshare(CLONE_NEWNS) == 0 &&
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount("none", "/etc", "tmpfs", 0, nullptr) == 0 &&
            (!QFileInfo("/var/lib/dbus").isDir() || mount("none", "/var/lib/dbus", "tmpfs", 0, nullptr) == 0);
        if (!hidden)
            _exit(100);
        int faults = 0;
        // Its holder's number runs nowhere here, but on another machine of this name.
        pid_t gone = fork();
        if (gone == 0)
            _exit(0);
        waitpid(gone, nullptr, 0);
        write_file(path, lock_naming(gone, readable_boot_id() + " 1\n00000000000000000000000000000000"));
        LockFile theirs(path, an_hour);
        faults += theirs.try_lock() != Attempt::InUse;
        remove_file(path);

        // What stands in is said in the lock, and a lock of an ended program of this machine is still taken over.
        LockFile mine(path, an_hour);
        faults += mine.try_lock() != Attempt::Locked;
        const QByteArray identity = read_file(path).split('\n').value(3);
        faults += !identity.startsWith("boot ") && !identity.startsWith("host ");
        mine.unlock();
        write_file(path, lock_naming(gone, readable_boot_id() + " 1\n" + identity));
        LockFile again(path, an_hour);
        faults += again.try_lock() != Attempt::Locked;
        _exit(faults);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WEXITSTATUS(status) == 100)
        GTEST_SKIP() << "only the system's administrator may hide the machine id";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// On the real clock: the other program takes real time to write its lock.
TEST(LockFileOnAShare, ALockThatAnotherProgramHasMadeButNotYetWrittenIsLeftToIt)
{
    const Sandbox sandbox;
    const QString path = sandbox.path("FILE.SDB.lock");
    int made[2];
    ASSERT_EQ(pipe(made), 0);
    const pid_t other = fork();
    if (other == 0) {
        // As a share that cannot link makes it: the name first, then what it says.
        const int lock = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        (void)!write(made[1], "x", 1);
        usleep(300'000);
        const QByteArray holder = lock_naming(getpid());
        (void)!write(lock, holder.constData(), std::size_t(holder.size()));
        fsync(lock);
        pause();
        _exit(0);
    }
    char signal = 0;
    ASSERT_EQ(read(made[0], &signal, 1), 1);

    LockFile lock(path, an_hour);
    EXPECT_EQ(lock.try_lock(), Attempt::InUse);
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    EXPECT_EQ(lock.try_lock(), Attempt::Locked);
}

} // namespace
} // namespace zento::test
