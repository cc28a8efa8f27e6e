#include "platform/lock_file.h"

#include "platform/clock.h"
#include "platform/owned_descriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QSysInfo>

#include <optional>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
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

QByteArray pid_namespace()
{
    char link[64] = {};
    const ssize_t size = ::readlink("/proc/self/ns/pid", link, sizeof link - 1);
    return size > 0 ? QByteArray(link, size) : QByteArray();
}

/// Tells this machine from another of the same name, as cloned or freshly installed ones often have. A bare container
/// or changed root may keep no machine id: then the kernel's boot, with the process numbers that this program sees
/// (containers of one kernel each have their own), and failing both the host name, stand in, which the lock says.
/// Such a stand-in changes at a restart, after which the lock is judged as another machine's.
QByteArray machine_identity()
{
    for (const char* kept : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QByteArray id = first_line_of(kept);
        if (!id.isEmpty())
            return id;
    }
    const QByteArray boot = first_line_of("/proc/sys/kernel/random/boot_id");
    if (!boot.isEmpty())
        return ("boot " + boot + ' ' + pid_namespace()).trimmed();
    return "host " + QSysInfo::machineHostName().toUtf8();
}

/// Whether a lock of a holder that gave this machine's name was made here. One of an earlier version may name no
/// machine.
bool made_here(const QList<QByteArray>& lines)
{
    if (lines.size() < 2 || QString::fromUtf8(lines[1]) != QSysInfo::machineHostName())
        return false;
    const QByteArray recorded = lines.value(3).trimmed();
    return recorded.isEmpty() || recorded == machine_identity();
}

QByteArray holder_text()
{
    return QByteArray::number(::getpid()) + '\n' + QSysInfo::machineHostName().toUtf8() + '\n' +
           ProcessIdentity::of(::getpid()).text() + '\n' + machine_identity() + '\n';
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

/// More than any lock holds: a number, two names and two identities.
constexpr int longest_lock_text = 256;

/// Never follows a link, and never waits on a pipe.
std::optional<LockFile::Found> inspect(const QString& path)
{
    struct stat status;
    if (::lstat(native(path), &status) != 0)
        return std::nullopt;
    LockFile::Found found{.device = status.st_dev,
                          .inode = status.st_ino,
                          .regular = S_ISREG(status.st_mode),
                          .modified = status.st_mtime};
    if (!found.regular)
        return found;
    const int descriptor = ::open(native(path), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return found;
    struct stat opened;
    if (::fstat(descriptor, &opened) == 0 && opened.st_dev == status.st_dev && opened.st_ino == status.st_ino) {
        QByteArray text(longest_lock_text, Qt::Uninitialized);
        const ssize_t size = ::read(descriptor, text.data(), std::size_t(text.size()));
        if (size >= 0) {
            text.truncate(size);
            found.text = text;
            found.readable = true;
        }
    }
    ::close(descriptor);
    return found;
}

/// The kernel lock on a hidden file in the folder of the locks, which every program holds while it removes a lock:
/// one that it judged stale, or its own. The file stays, since removing it would race with a program that has just
/// opened it; a program that ends lets go of the kernel lock with it. In a folder that several accounts share, the
/// file is as open as the folder, so that each of them can take it, and one that an earlier version made for its
/// maker alone is still taken for reading, which a kernel lock of this machine needs no more than.
class RemovalGuard {
public:
    explicit RemovalGuard(const QString& lock_path, int tries = 1)
        : path_(QFileInfo(lock_path).path() + '/' + guard_name)
    {
        if (!open_guard())
            return;
        for (int attempt = 1; ::flock(descriptor_.get(), LOCK_EX | LOCK_NB) != 0; ++attempt) {
            if (errno != EWOULDBLOCK) {
                unusable(errno);
                return;
            }
            if (attempt >= tries) {
                refused_ = true;
                return;
            }
            ::usleep(retry_microseconds);
        }
        held_ = true;
    }
    RemovalGuard(const RemovalGuard&) = delete;
    RemovalGuard& operator=(const RemovalGuard&) = delete;

    bool held() const { return held_; }
    /// Another program is removing a lock at this moment.
    bool refused() const { return refused_; }
    /// Why the guard cannot be taken at all; empty while it can.
    const QString& problem() const { return problem_; }

    static constexpr const char* guard_name = ".lock-guard";

private:
    static constexpr int retry_microseconds = 10'000;
    /// What stands at the guard's place is no file.
    static constexpr int not_a_file_error = -1;
    static constexpr int flags = O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;

    static int open_existing(const QByteArray& at)
    {
        const int descriptor = ::open(at, O_RDWR | flags);
        return descriptor < 0 && errno == EACCES ? ::open(at, O_RDONLY | flags) : descriptor;
    }

    bool open_guard()
    {
        const QByteArray at = native(path_);
        struct stat folder;
        if (::stat(native(QFileInfo(path_).path()), &folder) != 0)
            return unusable(errno);
        descriptor_.reset(open_existing(at));
        if (!descriptor_.valid() && errno == ENOENT) {
            descriptor_.reset(::open(at, O_RDWR | O_CREAT | O_EXCL | flags, shared_mode(folder)));
            if (!descriptor_.valid() && errno == EEXIST)
                descriptor_.reset(open_existing(at));
        }
        if (!descriptor_.valid())
            return unusable(errno);
        struct stat guard;
        if (::fstat(descriptor_.get(), &guard) != 0)
            return unusable(errno);
        if (!S_ISREG(guard.st_mode))
            return unusable(not_a_file_error);
        share_like(folder, guard);
        return true;
    }

    /// The guard's maker gives each class of account that may write the folder the same right on the guard, and
    /// reading to those that may only read it, as the folder's group. Where it may not, the guard stays as it is.
    void share_like(const struct stat& folder, const struct stat& guard) const
    {
        if (guard.st_uid != ::geteuid())
            return;
        if (guard.st_gid != folder.st_gid)
            (void)!::fchown(descriptor_.get(), uid_t(-1), folder.st_gid);
        if ((guard.st_mode & ALLPERMS) != shared_mode(folder))
            ::fchmod(descriptor_.get(), shared_mode(folder));
    }

    static mode_t shared_mode(const struct stat& folder)
    {
        mode_t mode = S_IRUSR | S_IWUSR;
        const std::pair<mode_t, mode_t> classes[] = {{S_IWGRP, S_IRGRP}, {S_IWOTH, S_IROTH}};
        for (const auto& [write, read] : classes)
            mode |= (folder.st_mode & write) != 0 ? write | read : folder.st_mode & read;
        return mode;
    }

    bool unusable(int error)
    {
        const QString why = error == not_a_file_error || error == ELOOP || error == EISDIR
                                ? QStringLiteral("it is not an ordinary file")
                                : QString::fromLocal8Bit(std::strerror(error));
        problem_ = path_ + ": " + why;
        descriptor_.reset();
        return false;
    }

    QString path_;
    OwnedDescriptor descriptor_;
    bool held_ = false;
    bool refused_ = false;
    QString problem_;
};

/// What a lock names, line by line as `holder_text()` writes them. A number without a process is no holder.
struct Holder {
    pid_t pid = 0;
    QList<QByteArray> lines;

    static std::optional<Holder> in(const QByteArray& text)
    {
        QList<QByteArray> lines = text.split('\n');
        bool is_number = false;
        const int pid = lines.value(0).trimmed().toInt(&is_number);
        if (!is_number)
            return std::nullopt;
        // Earlier versions kept the instance lock in Qt's layout: number, program, machine, machine id, boot.
        constexpr int qt_boot_line = 4;
        if (!lines.value(qt_boot_line).trimmed().isEmpty())
            lines = {lines[0], lines.value(2), lines.value(qt_boot_line).trimmed() + ' ', lines.value(3)};
        return Holder{pid, lines};
    }
};

/// No program that takes a lock runs as the scheduler or the first process.
constexpr pid_t lowest_holder = 2;

} // namespace

LockFile::LockFile(QString path, std::chrono::seconds stale_after) : path_(std::move(path)), stale_after_(stale_after)
{
}

LockFile::~LockFile()
{
    unlock();
}

LockFile::Attempt LockFile::place()
{
    const QByteArray text = holder_text();
    const QString own =
        path_ + QString(".%1-%2.new").arg(::getpid()).arg(QRandomGenerator::system()->generate(), 8, 16, QChar('0'));
    if (!write_whole(own, text))
        return ::unlink(native(own)), Attempt::Failed;

    const int result = ::link(native(own), native(path_));
    const int error = errno;
    ::unlink(native(own));
    if (result != 0) {
        if (error == EEXIST)
            return Attempt::InUse;
        if (error != EPERM && error != ENOTSUP && error != EOPNOTSUPP && error != ENOSYS)
            return Attempt::Failed;
        // A share without links: the lock file is made in one step, and written at once.
        if (!write_whole(path_, text))
            return errno == EEXIST ? Attempt::InUse : Attempt::Failed;
    }
    sync_folder_of(path_);
    const std::optional<Found> placed = inspect(path_);
    own_ = placed.value_or(Found{});
    own_.text = text;
    locked_ = true;
    held_here().insert(path_);
    return Attempt::Locked;
}

LockFile::Attempt LockFile::unguarded(bool refused, const QString& problem)
{
    if (refused)
        return Attempt::InUse;
    guard_problem_ = problem;
    return Attempt::Unguarded;
}

LockFile::Attempt LockFile::try_lock()
{
    if (locked_)
        return Attempt::Locked;
    holder_machine_.clear();
    holder_runs_here_ = false;
    guard_problem_.clear();
    remove_unfinished_attempts(path_);
    const Attempt placed = place();
    if (placed != Attempt::InUse)
        return placed;

    std::optional<Found> found = inspect(path_);
    if (!found)
        return place();
    if (!found->regular)
        return Attempt::NotAFile;
    if (!is_stale(*found))
        return Attempt::InUse;

    const RemovalGuard guard(path_);
    if (!guard.held())
        return unguarded(guard.refused(), guard.problem());
    // Another program may have taken it over since it was judged, and made a lock of its own.
    const std::optional<Found> now = inspect(path_);
    if (now && !now->same_as(*found))
        return Attempt::InUse;
    if (now && ::unlink(native(path_)) != 0)
        return Attempt::Failed;
    return place();
}

LockFile::Attempt LockFile::take_over()
{
    if (locked_)
        return Attempt::Locked;
    guard_problem_.clear();
    const RemovalGuard guard(path_);
    if (!guard.held())
        return unguarded(guard.refused(), guard.problem());
    if (const std::optional<Found> found = inspect(path_)) {
        if (!found->regular)
            return Attempt::NotAFile;
        if (::unlink(native(path_)) != 0)
            return Attempt::Failed;
    }
    return place();
}

void LockFile::unlock()
{
    if (!locked_)
        return;
    {
        // Held by another program only for a moment; one that stopped there must not keep this one forever.
        constexpr int tries = 100;
        const RemovalGuard guard(path_, tries);
        const std::optional<Found> now = inspect(path_);
        const bool still_own = now && now->device == own_.device && now->inode == own_.inode && now->text == own_.text;
        if (still_own && ::unlink(native(path_)) == 0)
            sync_folder_of(path_);
    }
    held_here().remove(path_);
    locked_ = false;
}

bool LockFile::is_aged(const Found& found) const
{
    return stale_after_.count() > 0 && std::time(nullptr) - found.modified > stale_after_.count();
}

bool LockFile::is_stale(Found& found)
{
    if (!found.readable)
        return is_aged(found);
    std::optional<Holder> holder = Holder::in(found.text);
    if (!holder) {
        // It may be the lock of a program that is writing it still, on a share that cannot link a whole one to its
        // place; one that names no holder after that was left by a failing disk or share, or a power cut.
        the_clock().pause(holder_writing_time);
        const std::optional<Found> again = inspect(path_);
        if (!again || !again->regular)
            return false;
        found = *again;
        if (!found.readable)
            return is_aged(found);
        holder = Holder::in(found.text);
        if (!holder)
            return true;
    }

    holder_machine_ = QString::fromUtf8(holder->lines.value(1).trimmed());
    if (!made_here(holder->lines))
        return is_aged(found);
    const pid_t pid = holder->pid;
    if (pid == ::getpid()) {
        holder_runs_here_ = held_here().contains(path_);
        return !holder_runs_here_;
    }
    if (pid < lowest_holder)
        return is_aged(found);
    if (::kill(pid, 0) != 0 && errno == ESRCH)
        return true;
    const QByteArray recorded = holder->lines.value(2).trimmed();
    if (names_an_earlier_process(pid, recorded))
        return true;
    // An earlier version named no more than the number, which may have been given to another process since.
    const ProcessIdentity then = ProcessIdentity::from_text(recorded);
    const ProcessIdentity now = ProcessIdentity::of(pid);
    if (then.start.isEmpty() || now.start.isEmpty())
        return is_aged(found);
    holder_runs_here_ = true;
    return false;
}

} // namespace zento
