#include "platform/volumes.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <climits>
#include <future>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace zento {
namespace {

/// File systems that answer over a network or from a user program, and automount points, which answer once their
/// share is mounted, if ever.
constexpr const char* hanging_types[] = {
    "nfs",  "nfs4",  "cifs", "smb3", "smbfs",    "ncpfs", "afs",   "ceph", "9p",      "lustre", "glusterfs",
    "gfs2", "ocfs2", "gpfs", "coda", "orangefs", "pvfs2", "davfs", "fuse", "fuseblk", "autofs",
};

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

std::optional<Volume> mounted_along(const QString& clean, const QList<Volume>& volumes)
{
    std::optional<Volume> deepest;
    for (const Volume& volume : volumes) {
        const bool holds = volume.root == "/" || clean == volume.root || clean.startsWith(volume.root + '/');
        if (holds && (!deepest || volume.root.size() >= deepest->root.size()))
            deepest = volume;
    }
    return deepest;
}

/// Where `path` leads, with the links along it followed as long as they lie on volumes that answer at once. Nothing is
/// asked of a volume that may hang: from there on the path is taken as it stands.
QString followed_on_answering_volumes(const QString& path, const QList<Volume>& volumes)
{
    // More than any sound chain of links, as the system counts them.
    constexpr int most_links = 40;
    QStringList rest = QDir::cleanPath(path).split('/', Qt::SkipEmptyParts);
    QString reached;
    int links = 0;
    while (!rest.isEmpty()) {
        const QString part = rest.takeFirst();
        if (part == ".")
            continue;
        if (part == "..") {
            reached.truncate(std::max<qsizetype>(reached.lastIndexOf('/'), 0));
            continue;
        }
        const QString next = reached + '/' + part;
        const std::optional<Volume> volume = mounted_along(next, volumes);
        if (volume && volume->may_hang)
            return QDir::cleanPath(next + '/' + rest.join('/'));
        char target[PATH_MAX];
        const ssize_t size = links < most_links ? ::readlink(QFile::encodeName(next), target, sizeof target) : -1;
        if (size <= 0) {
            reached = next;
            continue;
        }
        ++links;
        const QString leads_to = QFile::decodeName(QByteArray(target, size));
        if (leads_to.startsWith('/'))
            reached.clear();
        rest = leads_to.split('/', Qt::SkipEmptyParts) + rest;
    }
    return reached.isEmpty() ? QStringLiteral("/") : reached;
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
    return mounted_along(followed_on_answering_volumes(path, volumes), volumes);
}

std::optional<bool> answer_within(std::chrono::milliseconds limit, std::function<bool()> ask, const QString& asked_of)
{
    // It outlives every thread that is left behind, even at the program's end.
    struct Pending {
        std::mutex mutex;
        QSet<QString> asked_of;
    };
    static Pending& pending = *new Pending;
    {
        const std::lock_guard lock(pending.mutex);
        if (pending.asked_of.contains(asked_of))
            return std::nullopt;
        pending.asked_of.insert(asked_of);
    }
    auto promise = std::make_shared<std::promise<bool>>();
    std::future<bool> answer = promise->get_future();
    std::thread([promise, ask = std::move(ask), asked_of] {
        const bool result = ask();
        {
            const std::lock_guard lock(pending.mutex);
            pending.asked_of.remove(asked_of);
        }
        promise->set_value(result);
    }).detach();
    if (answer.wait_for(limit) != std::future_status::ready)
        return std::nullopt;
    return answer.get();
}

} // namespace zento
