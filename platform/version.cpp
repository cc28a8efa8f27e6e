/*
 * Reads versions from what the running system shows: a library's from its file name in this
 * process's memory map, a driver's from the kernel's own release.
 */
#include "platform/version.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace zento {

QVersionNumber zento_version()
{
    return QVersionNumber::fromString(QLatin1String(ZENTO_VERSION));
}

std::optional<ComponentVersion> library_version(const QString& name)
{
    QFile mappings("/proc/self/maps");
    if (!mappings.open(QIODevice::ReadOnly))
        return std::nullopt;

    const QString marker = '/' + name + ".so.";
    for (const QString& line : QString::fromLocal8Bit(mappings.readAll()).split('\n')) {
        // A mapping of /usr/lib/libfoo.so.6.5 gives version "6.5" and, as description, the whole
        // path.
        if (line.contains(marker))
            return ComponentVersion{line.section(marker, -1), line.mid(line.indexOf('/'))};
    }
    return std::nullopt;
}

std::optional<ComponentVersion> driver_version(const QString& name)
{
    // An empty name would test /sys/module/ itself, which is a folder.
    if (name.isEmpty() || !QFileInfo("/sys/module/" + name).isDir())
        return std::nullopt;
    return ComponentVersion{QSysInfo::kernelVersion(), "Linux kernel driver"};
}

} // namespace zento
