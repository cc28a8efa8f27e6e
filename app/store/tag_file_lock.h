#pragma once

#include <QLockFile>
#include <QString>

namespace zento {

/// Keeps other programs, on this machine or on others that share the folder, from changing a tag file meanwhile.
///
/// It is a lock file in the staging folder beside the tag file, named after it whatever the case of its letters, which
/// is made in one step that an ordinary network share keeps atomic too. A lock left by a program that ended without
/// removing it, as at a power cut, is taken over: at once when that program ran on this machine, otherwise once it is
/// `stale_after_minutes` old, which no save comes near.
class TagFileLock {
public:
    static constexpr int stale_after_minutes = 5;
    static constexpr int patience_seconds = 10;

    explicit TagFileLock(const QString& tag_file);
    ~TagFileLock();
    Q_DISABLE_COPY_MOVE(TagFileLock)

    /// Waits up to `patience_seconds` for another program to finish with the file. False when it did not, or when
    /// no lock file can be made there (`in_use()` tells which).
    [[nodiscard]] bool acquire();
    bool in_use() const { return lock_.error() == QLockFile::LockFailedError; }

    static QString lock_path(const QString& tag_file);

private:
    QLockFile lock_;
};

} // namespace zento
