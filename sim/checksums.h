#pragma once

#include <QByteArrayView>

#include <cstdint>

namespace zento::sim {

/// A reflected CRC, a bit at a time as a device's shift register does it. The simulators have their own so that a
/// fault in the program's CRC cannot go unnoticed.
constexpr std::uint16_t shift_register_crc(QByteArrayView bytes, std::uint16_t polynomial, std::uint16_t start)
{
    std::uint16_t state = start;
    for (const char byte : bytes) {
        for (int bit = 0; bit < 8; ++bit) {
            const bool feedback = ((byte >> bit) ^ state) & 1;
            state = (state >> 1) ^ (feedback ? polynomial : 0);
        }
    }
    return state;
}

/// The check word of VT9000 and Mk3 frames.
constexpr std::uint16_t frame_crc(QByteArrayView bytes)
{
    return shift_register_crc(bytes, 0xA001, 0xFFFF);
}

} // namespace zento::sim
