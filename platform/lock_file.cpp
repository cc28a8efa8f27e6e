#include "platform/lock_file.h"

#include "platform/clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zento {
namespace {

/// Longer than a program takes to write the few bytes of its lock, even to a slow share.
constexpr auto holder_writing_time = std::chrono::seconds(1);

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

/// The locks that this program holds now.
QSet<QString>& held_here()
{
    static QSet<QString> held;
    return held;
}

QByteArray first_line_of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray();
}

/// What tells a process from one that the system gives the same number later, after a restart or a long run: the
/// boot, and the moment in it at which the process started. Either is empty where the system does not say.
struct ProcessIdentity {
    QByteArray boot;
    QByteArray start;

    static ProcessIdentity of(pid_t pid)
    {
        // The start time is the 22nd field of the status line, the 20th after the program's name.
        constexpr int start_field = 19;
        const QByteArray status = first_line_of(QString("/proc/%1/stat").arg(pid));
        const qsizetype name_end = status.lastIndexOf(')');
        const QList<QByteArray> fields = status.mid(name_end + 1).simplified().split(' ');
        return {first_line_of("/proc/sys/kernel/random/boot_id"),
                name_end >= 0 && fields.size() > start_field ? fields[start_field] : QByteArray()};
    }

    static ProcessIdentity from_text(const QByteArray& text)
    {
        const QList<QByteArray> parts = text.simplified().split(' ');
        return {parts.value(0), parts.value(1)};
    }

    QByteArray text() const { return boot + ' ' + start; }
};

/// Whether a lock that names the running process `pid` of this machine was made by an earlier holder of that number.
bool names_an_earlier_process(pid_t pid, const QByteArray& recorded)
{
    const ProcessIdentity then = ProcessIdentity::from_text(recorded);
    const ProcessIdentity now = ProcessIdentity::of(pid);
    if (!then.boot.isEmpty() && !now.boot.isEmpty() && then.boot != now.boot)
        return true;
    return !then.start.isEmpty() && !now.start.isEmpty() && then.start != now.start;
}

/// Tells this machine from another of the same name, as cloned or freshly installed ones often have; empty where the
/// system does not say.
QByteArray machine_id()
{
    return first_line_of("/etc/machine-id");
}

/// Whether a lock of a holder that gave this machine's name was made here.
bool made_here(const QList<QByteArray>& lines)
{
    if (lines.size() < 2 || QString::fromUtf8(lines[1]) != QSysInfo::machineHostName())
        return false;
    const QByteArray recorded = lines.value(3).trimmed();
    const QByteArray ours = machine_id();
    return recorded.isEmpty() || ours.isEmpty() || recorded == ours;
}

QByteArray holder_text()
{
    return QByteArray::number(::getpid()) + '\n' + QSysInfo::machineHostName().toUtf8() + '\n' +
           ProcessIdentity::of(::getpid()).text() + '\n' + machine_id() + '\n';
}

bool write_whole(const QString& path, const QByteArray& text)
{
    const int descriptor = ::open(native(path), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return false;
    const bool written =
        ::write(descriptor, text.constData(), std::size_t(text.size())) == text.size() && ::fsync(descriptor) == 0;
    ::close(descriptor);
    return written;
}

void sync_folder_of(const QString& path)
{
    const int folder = ::open(native(QFileInfo(path).path()), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

/// What attempts of this program, or of others that ended on this machine, left behind, as at a power cut.
void remove_unfinished_attempts(const QString& path)
{
    const QFileInfo lock(path);
    for (const QFileInfo& attempt : QDir(lock.path()).entryInfoList({lock.fileName() + ".*.new"}, QDir::Files)) {
        const pid_t pid = attempt.fileName().section('.', -2, -2).section('-', 0, 0).toInt();
        if (pid > 0 && (pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH)))
            ::unlink(native(attempt.filePath()));
    }
}

} // namespace

LockFile::LockFile(QString path, std::chrono::seconds stale_after) : path_(std::move(path)), stale_after_(stale_after)
{
}

LockFile::~LockFile()
{
    unlock();
}

LockFile::Attempt LockFile::try_lock()
{
    if (locked_)
        return Attempt::Locked;
    remove_unfinished_attempts(path_);
    const QString own =
        path_ + QString(".%1-%2.new").arg(::getpid()).arg(QRandomGenerator::system()->generate(), 8, 16, QChar('0'));
    if (!write_whole(own, holder_text()))
        return ::unlink(native(own)), Attempt::Failed;

    int result = ::link(native(own), native(path_));
    const int error = errno;
    if (result != 0 && (error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS)) {
        // A share without links: the lock file is made in one step, and written at once.
        ::unlink(native(own));
        if (!write_whole(path_, holder_text()))
            return errno == EEXIST ? (is_stale() && ::unlink(native(path_)) == 0 ? try_lock() : Attempt::InUse)
                                   : Attempt::Failed;
        result = 0;
    } else {
        ::unlink(native(own));
    }
    if (result == 0) {
        sync_folder_of(path_);
        locked_ = true;
        held_here().insert(path_);
        return Attempt::Locked;
    }
    if (error != EEXIST)
        return Attempt::Failed;
    if (is_stale() && ::unlink(native(path_)) == 0)
        return try_lock();
    return Attempt::InUse;
}

void LockFile::unlock()
{
    if (!locked_)
        return;
    ::unlink(native(path_));
    sync_folder_of(path_);
    held_here().remove(path_);
    locked_ = false;
}

bool LockFile::is_stale() const
{
    struct stat status;
    QList<QByteArray> lines;
    const auto read = [&] {
        QFile file(path_);
        if (::lstat(native(path_), &status) != 0 || !S_ISREG(status.st_mode) || !file.open(QIODevice::ReadOnly))
            return false;
        lines = file.read(256).split('\n');
        return true;
    };
    const auto names_a_holder = [&] {
        bool is_number = false;
        lines.value(0).toInt(&is_number);
        return is_number;
    };
    if (!read())
        return false;
    if (!names_a_holder()) {
        // It may be the lock of a program that is writing it still, on a share that cannot link a whole one to its
        // place; one that names no holder after that was left by a failing disk or share.
        the_clock().pause(holder_writing_time);
        if (!read())
            return false;
        if (!names_a_holder())
            return true;
    }

    const pid_t pid = lines.value(0).toInt();
    if (made_here(lines)) {
        if (pid == ::getpid())
            return !held_here().contains(path_);
        return (::kill(pid, 0) != 0 && errno == ESRCH) || names_an_earlier_process(pid, lines.value(2));
    }
    return std::time(nullptr) - status.st_mtime > stale_after_.count();
}

} // namespace zento
