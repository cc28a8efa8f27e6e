/*
 * Computes CRCs that take the low bit first, from tables built at compile time. The 16-bit sum
 * takes eight bytes per step and leaves the rest to the bytewise loop, which the 8-bit sum uses
 * throughout.
 */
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

/// Table k gives the CRC of a byte followed by k zero bytes, so that eight bytes are taken at a time.
using SlicedTables = std::array<CrcTable, 8>;

constexpr SlicedTables sliced_tables(std::uint16_t polynomial)
{
    SlicedTables tables{};
    tables[0] = reflected_table(polynomial);
    for (std::size_t slice = 1; slice < tables.size(); ++slice) {
        for (std::size_t byte = 0; byte < 256; ++byte) {
            const std::uint16_t previous = tables[slice - 1][byte];
            // Feeds one more zero byte to the previous table's result: the high byte moves down
            // and the low byte picks what is folded in.
            tables[slice][byte] = std::uint16_t((previous >> 8) ^ tables[0][previous & 0xFF]);
        }
    }
    return tables;
}

std::uint16_t sliced_crc(const SlicedTables& tables, QByteArrayView bytes, std::uint16_t crc)
{
    const auto* byte = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype left = bytes.size();
    for (; left >= 8; left -= 8, byte += 8) {
        const unsigned first = (byte[0] | unsigned(byte[1]) << 8) ^ crc;
        // The first byte has seven more behind it and so takes table 7, the last takes table 0.
        // The running sum is 16 bits wide, so it is folded into the first two bytes alone.
        crc = tables[7][first & 0xFF] ^ tables[6][first >> 8] ^ tables[5][byte[2]] ^ tables[4][byte[3]] ^
              tables[3][byte[4]] ^ tables[2][byte[5]] ^ tables[1][byte[6]] ^ tables[0][byte[7]];
    }
    return reflected_crc(tables[0], QByteArrayView(reinterpret_cast<const char*>(byte), left), crc);
}

} // namespace

std::uint16_t crc16(QByteArrayView bytes, std::uint16_t start)
{
    static constexpr SlicedTables tables = sliced_tables(0xA001);
    return sliced_crc(tables, bytes, start);
}

std::uint8_t crc8(QByteArrayView bytes)
{
    static constexpr CrcTable table = reflected_table(0x8C);
    // With an 8-bit polynomial the entries stay below 256, so the shift in the shared loop yields
    // 0 and the cast loses nothing.
    return std::uint8_t(reflected_crc(table, bytes, 0));
}

} // namespace zento
