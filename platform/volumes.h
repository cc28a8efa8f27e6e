#pragma once

#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace zento {

struct Volume {
    QString root;   ///< "/media/usb"
    QString type;   ///< "ext4", "nfs4", "fuse.sshfs"
    QString source; ///< "/dev/sdb1", "server:/export"
    /// A network share or a file system in a user program, which may take any time to answer, or never answer.
    bool may_hang = false;
};

/// The system's mount table, as /proc/self/mountinfo holds it.
QByteArray system_mount_table();

/// The disks and network shares of a mount table, without the system's many virtual file systems. Read from the table
/// alone: nothing is asked of a volume, which a share that stopped answering would never answer.
QList<Volume> mounted_volumes(const QByteArray& mount_table = system_mount_table());

/// The volume that holds `path`, by the table alone: the one mounted deepest along it.
std::optional<Volume> volume_of(const QString& path, const QList<Volume>& volumes = mounted_volumes());

/// Runs `ask` on a thread of its own and gives its answer, or nothing once `limit` has passed. A call that never
/// returns is left behind, and costs only its thread.
std::optional<bool> answer_within(std::chrono::milliseconds limit, std::function<bool()> ask);

} // namespace zento
