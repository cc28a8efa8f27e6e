#pragma once

#include "controls/onewire/adapter.h"

#include <QFile>

namespace zento::onewire {

/// The DS9490R, through the files of the kernel's w1 driver. While it lives, the driver searches the bus only when
/// asked, so that its searches come between no two commands of ours; then they run as they did.
class KernelAdapter : public Adapter {
public:
    explicit KernelAdapter(QString devices_folder = "/sys/bus/w1/devices");
    ~KernelAdapter() override;

    QList<RomId> search() override;
    void send(const RomId& device, const QByteArray& bytes) override;
    QByteArray read(int count) override;

private:
    struct HeldSearch {
        QString file;
        QByteArray searches; ///< As it was, to be put back.
    };

    QStringList masters() const;
    void hold_searches();

    QString folder_;
    QFile selected_;
    std::vector<HeldSearch> held_;
};

} // namespace zento::onewire
