#include "platform/lock_file.h"

#include "platform/files.h"
#include "tests/support/sandbox.h"

#include <QFile>
#include <QSysInfo>

#include <QDir>

#include <csignal>
#include <fcntl.h>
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
