#pragma once

#include <QString>

#include <chrono>

namespace zento {

/// A lock that programs respect on this machine and on others that share the folder. The lock is a small file that
/// names its holder; it is written and synced under a name of its own and then linked to its place in one step, which
/// an ordinary network share keeps atomic too, so a lock file is always whole. It is taken over when its holder is
/// gone: at once when that ran on this machine (or it is this program, which holds no such lock, or its number now
/// belongs to another process, after a restart or a long run), otherwise once the lock is `stale_after` old.
class LockFile {
public:
    enum class Attempt { Locked, InUse, Failed };

    LockFile(QString path, std::chrono::seconds stale_after);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    const QString& path() const { return path_; }
    bool is_locked() const { return locked_; }

    /// Tries once, without waiting.
    Attempt try_lock();
    void unlock();

private:
    bool is_stale() const;

    QString path_;
    std::chrono::seconds stale_after_;
    bool locked_ = false;
};

} // namespace zento
