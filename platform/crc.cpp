#include "platform/crc.h"

#include <array>

namespace zento {
namespace {

using CrcTable = std::array<std::uint16_t, 256>;

constexpr CrcTable reflected_table(std::uint16_t polynomial)
{
    CrcTable table{};
    for (unsigned byte = 0; byte < table.size(); ++byte) {
        unsigned remainder = byte;
        for (int bit = 0; bit < 8; ++bit)
            remainder = (remainder & 1) ? (remainder >> 1) ^ polynomial : remainder >> 1;
        table[byte] = std::uint16_t(remainder);
    }
    return table;
}

std::uint16_t reflected_crc(const CrcTable& table, QByteArrayView bytes, std::uint16_t crc)
{
    for (const char byte : bytes)
        crc = (crc >> 8) ^ table[(crc ^ byte) & 0xFF];
    return crc;
}

} // namespace

std::uint16_t crc16(QByteArrayView bytes, std::uint16_t start)
{
    static constexpr CrcTable table = reflected_table(0xA001);
    return reflected_crc(table, bytes, start);
}

std::uint8_t crc8(QByteArrayView bytes)
{
    static constexpr CrcTable table = reflected_table(0x8C);
    return std::uint8_t(reflected_crc(table, bytes, 0));
}

} // namespace zento
