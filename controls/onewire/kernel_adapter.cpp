#include "controls/onewire/kernel_adapter.h"

#include "platform/clock.h"
#include "platform/crc.h"
#include "platform/failure.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace zento::onewire {
namespace {

// The kernel names a device "<family>-<serial>", with the serial number's most significant byte first.

// Each master's count of searches still to make: -1 for ever, and 0 for none.
constexpr auto search_count_file = "/w1_master_search";
const QByteArray no_searches = "0";
const QByteArray one_search = "1";
constexpr int most_search_polls = 50;
constexpr auto search_poll = 20ms;

QByteArray search_count(const QString& file)
{
    try {
        return read_file(file).trimmed();
    } catch (const Failure&) {
        return {};
    }
}

bool set_search_count(const QString& file, const QByteArray& count)
{
    QFile settings(file);
    return settings.open(QIODevice::WriteOnly) && settings.write(count) == count.size();
}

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

KernelAdapter::~KernelAdapter()
{
    for (const HeldSearch& held : held_) {
        if (!set_search_count(held.file, held.searches))
            qWarning("Could not let the kernel search the 1-Wire bus again through %s", qPrintable(held.file));
    }
}

QStringList KernelAdapter::masters() const
{
    return QDir(folder_).entryList({"w1_bus_master*"}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

void KernelAdapter::hold_searches()
{
    for (const QString& master : masters()) {
        const QString file = folder_ + u'/' + master + search_count_file;
        const bool held = std::ranges::any_of(held_, [&](const HeldSearch& other) { return other.file == file; });
        const QByteArray searches = search_count(file);
        // Without the right to stop them, its searches go on as before.
        if (!held && !searches.isEmpty() && set_search_count(file, no_searches))
            held_.push_back({file, searches});
    }
}

QList<RomId> KernelAdapter::search()
{
    // The kernel loads the driver when an adapter is plugged in, so no folder means no adapter.
    if (masters().isEmpty())
        throw BusFault{DS_ADAPTER_NOT_CONNECTED, "No 1-Wire bus master is listed in " + folder_};

    hold_searches();
    for (const HeldSearch& held : held_) {
        if (!set_search_count(held.file, one_search))
            continue;
        for (int poll = 0; poll < most_search_polls && search_count(held.file) != no_searches; ++poll)
            the_clock().pause(search_poll);
        set_search_count(held.file, no_searches);
    }

    const QStringList names = QDir(folder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);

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
