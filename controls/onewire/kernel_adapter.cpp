#include "controls/onewire/kernel_adapter.h"

#include "platform/crc.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace zento::onewire {
namespace {

// The kernel names a device "<family>-<serial>", with the serial number's most significant byte first.

QByteArray reversed(QByteArray bytes)
{
    std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

RomId id_of(const QString& name)
{
    const QByteArray bytes = QByteArray::fromHex(name.toLatin1());
    const QByteArray id = bytes.first(1) + reversed(bytes.sliced(1));
    return id + char(crc8(id));
}

QString name_of(const RomId& id)
{
    return QString::fromLatin1(id.first(1).toHex() + '-' + reversed(id.sliced(1, 6)).toHex());
}

} // namespace

KernelAdapter::KernelAdapter(QString devices_folder) : folder_(std::move(devices_folder)) {}

QList<RomId> KernelAdapter::search()
{
    // The kernel loads the driver when an adapter is plugged in, so no folder means no adapter.
    const QStringList names = QDir(folder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    if (names.filter("w1_bus_master").isEmpty())
        throw BusFault{DS_ADAPTER_NOT_CONNECTED, "No 1-Wire bus master is listed in " + folder_};

    static const QRegularExpression device_name("^[0-9a-f]{2}-[0-9a-f]{12}$");
    QList<RomId> found;
    for (const QString& name : names.filter(device_name))
        found.append(id_of(name));
    return found;
}

void KernelAdapter::send(const RomId& device, const QByteArray& bytes)
{
    selected_.close();
    selected_.setFileName(folder_ + u'/' + name_of(device) + "/rw");
    if (!selected_.exists())
        throw BusFault{DS_NO_LOGGER, "No logger is on the reader"};
    if (!selected_.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw BusFault{DS_SETUP_FAILED, selected_.fileName() + ": " + selected_.errorString()};
    if (selected_.write(bytes) != bytes.size())
        throw BusFault{DS_NO_LOGGER, "No logger is on the reader"};
}

QByteArray KernelAdapter::read(int count)
{
    // The driver blocks, and a download is many reads in a row.
    QCoreApplication::processEvents();

    // The file claims a size, at which a long run of reads would end.
    QByteArray bytes = selected_.seek(0) ? selected_.read(count) : QByteArray();
    if (bytes.size() != count)
        throw BusFault{DS_NO_LOGGER, "No logger is on the reader"};
    return bytes;
}

} // namespace zento::onewire
