#include "platform/lock_file.h"

#include "platform/files.h"
#include "tests/support/sandbox.h"

#include <QFile>
#include <QSysInfo>

#include <csignal>
#include <fcntl.h>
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
