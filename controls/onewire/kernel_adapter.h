#pragma once

#include "controls/onewire/adapter.h"

#include <QFile>

namespace zento::onewire {

/// The DS9490R, through the files of the kernel's w1 driver.
class KernelAdapter : public Adapter {
public:
    explicit KernelAdapter(QString devices_folder = "/sys/bus/w1/devices");

    QList<RomId> search() override;
    void send(const RomId& device, const QByteArray& bytes) override;
    QByteArray read(int count) override;

private:
    QString folder_;
    QFile selected_;
};

} // namespace zento::onewire
