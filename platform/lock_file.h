#pragma once

#include <QString>

#include <chrono>
#include <sys/types.h>

namespace zento {

/// A lock that programs respect on this machine and on others that share the folder. The lock is a small file that
/// names its holder; it is written and synced under a name of its own and then linked to its place in one step, which
/// an ordinary network share keeps atomic too, so a lock file is always whole. It is taken over when its holder is
/// gone: at once when that ran on this machine (or it is this program, which holds no such lock, or its number now
/// belongs to another process, after a restart or a long run), otherwise once the lock is `stale_after` old. So is a
/// lock that cannot be read, one of an earlier version that names no more than a running process, and one that names
/// a process that cannot have made it.
///
/// A stale lock is removed, and the new one put in its place, only while a kernel lock on a guard file in its folder is
/// held, and only when it is still the lock that was judged stale: two programs that take over one stale lock at
/// once never both hold it. Where that guard cannot be taken (it is no ordinary file, the account may not open it, or
/// the folder offers no kernel locks), a stale lock is left as it is, and `guard_problem()` says why. A lock is
/// removed by its holder only while it is still its own.
class LockFile {
public:
    enum class Attempt {
        Locked,
        InUse,
        NotAFile,  ///< a folder, a pipe, a link or a device is where the lock belongs; it is left alone
        Unguarded, ///< the lock is stale, or its holder said to be gone, but the guard cannot be taken
        Failed,
    };

    /// With a `stale_after` of zero, only a holder of this machine that has gone leaves a stale lock.
    LockFile(QString path, std::chrono::seconds stale_after);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    const QString& path() const { return path_; }
    bool is_locked() const { return locked_; }

    /// Tries once, without waiting for another program.
    Attempt try_lock();
    /// Takes the lock whoever holds it, once the user has said that its holder is gone.
    Attempt take_over();
    void unlock();

    /// Of the lock that the last attempt found in use: the machine that it names (empty when it names none), and
    /// whether that is a process that runs here now.
    const QString& holder_machine() const { return holder_machine_; }
    bool holder_runs_here() const { return holder_runs_here_; }
    /// After `Unguarded`: the guard's path and what keeps it from being taken.
    const QString& guard_problem() const { return guard_problem_; }

    /// What a lock file is, as found at the lock's place.
    struct Found {
        dev_t device = 0;
        ino_t inode = 0;
        bool regular = false;
        bool readable = false;
        std::int64_t modified = 0; ///< seconds since 1970
        QByteArray text;

        bool same_as(const Found& other) const
        {
            return device == other.device && inode == other.inode && modified == other.modified && text == other.text;
        }
    };

private:
    Attempt place();
    /// Why a guard that was not taken stopped a removal.
    Attempt unguarded(bool refused, const QString& problem);
    /// `found` becomes what the lock's place holds when it was judged.
    bool is_stale(Found& found);
    bool is_aged(const Found& found) const;

    QString path_;
    std::chrono::seconds stale_after_;
    bool locked_ = false;
    Found own_;
    QString holder_machine_;
    bool holder_runs_here_ = false;
    QString guard_problem_;
};

} // namespace zento
