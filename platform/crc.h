#pragma once

#include <QByteArrayView>

#include <cstdint>

namespace zento {

/// CRC-16 with the reflected polynomial 0xA001. Frames and tag files start it at 0xFFFF, 1-Wire memory at 0.
std::uint16_t crc16(QByteArrayView bytes, std::uint16_t start = 0xFFFF);

/// The CRC-8 of a 1-Wire ROM id: reflected polynomial 0x8C, starting at 0.
std::uint8_t crc8(QByteArrayView bytes);

} // namespace zento
