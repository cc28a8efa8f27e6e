#pragma once

#include "controls/onewire/types.h"

#include <QByteArrayList>

namespace zento::onewire {

/// Family code, six serial bytes and CRC-8, in the order of the wire.
using RomId = QByteArray;

/// How the layers below the control fail. It never leaves the library: the control returns the code.
struct BusFault {
    DS_ERRORS code;
    QString text;
};

/// A master of the 1-Wire bus. Every member may raise a BusFault.
class Adapter {
public:
    virtual ~Adapter() = default;

    virtual QList<RomId> search() = 0;

    /// Resets the bus, selects one device and sends it the bytes.
    virtual void send(const RomId& device, const QByteArray& bytes) = 0;

    /// Reads on from the selected device. One that has gone reads as FF.
    virtual QByteArray read(int count) = 0;
};

} // namespace zento::onewire
