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

/// The volume that holds what `path` leads to: the one mounted deepest along it, once the links along it are followed.
/// Links are read only on volumes that answer at once, so a link into a share is judged by the share, and nothing is
/// asked of a share itself.
std::optional<Volume> volume_of(const QString& path, const QList<Volume>& volumes = mounted_volumes());

/// Runs `ask` on a thread of its own and gives its answer, or nothing once `limit` has passed. A call that never
/// returns is left behind, and costs only its thread: while a question `asked_of` one volume has not returned, the
/// next question about it is not asked, and gets no answer at once, so a share that stopped answering holds one
/// thread, however often it is asked.
std::optional<bool> answer_within(std::chrono::milliseconds limit, std::function<bool()> ask,
                                  const QString& asked_of = {});

} // namespace zento
