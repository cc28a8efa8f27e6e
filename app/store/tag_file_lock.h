#pragma once

#include "platform/failure.h"
#include "platform/lock_file.h"

#include <QString>

#include <optional>

namespace zento {

/// Keeps other programs, on this machine or on others that share the folder, from changing a tag file meanwhile.
/// Its lock file lies in the staging folder beside the tag file, named after it whatever the case of its letters.
class TagFileLock {
public:
    static constexpr int stale_after_minutes = 5;
    static constexpr int patience_seconds = 10;

    explicit TagFileLock(const QString& tag_file);

    /// Waits up to `patience_seconds` for another program to finish with the file. False when it did not, or when
    /// no lock file can be made there (`in_use()` tells which).
    [[nodiscard]] bool acquire();
    bool in_use() const { return in_use_; }
    /// Why acquire() gave up: another program holds the file, or no lock file could be made, and why not.
    Failure refusal() const;

    static QString lock_path(const QString& tag_file);

private:
    QString tag_file_;
    LockFile lock_;
    bool in_use_ = false;
    std::optional<Failure> cannot_lock_;
};

} // namespace zento
