#include "platform/volumes.h"

#include <QDir>
#include <QFile>

#include <future>
#include <thread>

namespace zento {
namespace {

/// File systems that answer over a network, or from a user program.
constexpr const char* hanging_types[] = {"nfs", "nfs4",   "cifs",      "smb3", "smbfs", "ncpfs", "afs",  "ceph",
                                         "9p",  "lustre", "glusterfs", "gfs2", "ocfs2", "davfs", "fuse", "fuseblk"};

bool may_hang(const QString& type)
{
    for (const char* name : hanging_types) {
        if (type == QLatin1String(name))
            return true;
    }
    return type.startsWith("fuse.");
}

/// The table writes a space, a tab, a line feed and a backslash in a name as three octal digits after a backslash.
QString unescaped(const QByteArray& field)
{
    QByteArray name;
    for (qsizetype i = 0; i < field.size(); ++i) {
        bool octal = false;
        if (field[i] == '\\' && i + 3 < field.size()) {
            const int code = field.mid(i + 1, 3).toInt(&octal, 8);
            if (octal) {
                name += char(code);
                i += 3;
                continue;
            }
        }
        name += field[i];
    }
    return QString::fromUtf8(name);
}

bool is_system_folder(const QString& root)
{
    for (const char* folder : {"/proc", "/sys", "/dev"}) {
        if (root == QLatin1String(folder) || root.startsWith(QLatin1String(folder) + '/'))
            return true;
    }
    return false;
}

} // namespace

QByteArray system_mount_table()
{
    QFile table("/proc/self/mountinfo");
    return table.open(QIODevice::ReadOnly) ? table.readAll() : QByteArray();
}

QList<Volume> mounted_volumes(const QByteArray& mount_table)
{
    QList<Volume> volumes;
    for (const QByteArray& line : mount_table.split('\n')) {
        // id parent device root mount-point options [optional fields] - type source super-options
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype separator = fields.indexOf("-");
        if (fields.size() < 5 || separator < 5 || separator + 2 >= fields.size())
            continue;
        Volume volume{unescaped(fields[4]), unescaped(fields[separator + 1]), unescaped(fields[separator + 2])};
        volume.may_hang = may_hang(volume.type);
        if ((volume.source.contains('/') || volume.may_hang) && !is_system_folder(volume.root))
            volumes.append(volume);
    }
    return volumes;
}

std::optional<Volume> volume_of(const QString& path, const QList<Volume>& volumes)
{
    const QString clean = QDir::cleanPath(path);
    std::optional<Volume> deepest;
    for (const Volume& volume : volumes) {
        const bool holds = volume.root == "/" || clean == volume.root || clean.startsWith(volume.root + '/');
        if (holds && (!deepest || volume.root.size() >= deepest->root.size()))
            deepest = volume;
    }
    return deepest;
}

std::optional<bool> answer_within(std::chrono::milliseconds limit, std::function<bool()> ask)
{
    std::promise<bool> promise;
    std::future<bool> answer = promise.get_future();
    std::thread([promise = std::move(promise), ask = std::move(ask)]() mutable { promise.set_value(ask()); }).detach();
    if (answer.wait_for(limit) != std::future_status::ready)
        return std::nullopt;
    return answer.get();
}

} // namespace zento
