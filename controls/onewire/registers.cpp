/*
 * Decodes and edits register fields in a private copy of the pages, so a setter changes nothing
 * but that copy until bytes() hands it out. Multi-byte and BCD fields are built on byte() and
 * set_byte(), which turn a register address into an index.
 */
#include "controls/onewire/registers.h"

#include "platform/bytes.h"
#include "platform/numbers.h"

#include <algorithm>

namespace zento::onewire {

int Registers::byte(int address) const
{
    return read_u8(bytes_, address - register_address);
}

int Registers::counter(int address, int size) const
{
    int value = 0;
    // Counts down so that the high byte enters first: 0x34, 0x12 in memory give 0x1234.
    while (size-- > 0)
        value = value << 8 | byte(address + size);
    return value;
}

int Registers::bcd(int address, int mask) const
{
    const int digits = byte(address) & mask;
    return digits / 16 * 10 + digits % 16;
}

int Registers::hours(int address) const
{
    constexpr int twelve_hour_mode = 0x40;
    constexpr int afternoon = 0x20;
    if (!flag(address, twelve_hour_mode))
        return bcd(address, 0x3F);
    // The remainder turns hour 12 into 0 before the afternoon's 12 is added: 0x72 is noon, 0x52
    // midnight.
    return bcd(address, 0x1F) % 12 + (flag(address, afternoon) ? 12 : 0);
}

DayNumber Registers::moment(int address, QTime time) const
{
    const QDate date(2000 + bcd(address + 2), bcd(address + 1, 0x1F), bcd(address, 0x3F));
    return time.isValid() ? day_number(date, time) : 0;
}

QByteArray Registers::bytes(int address, int size) const
{
    return bytes_.mid(address - register_address, size);
}

void Registers::set_byte(int address, int value)
{
    bytes_[address - register_address] = char(value);
}

void Registers::set_flag(int address, int mask, bool on)
{
    set_byte(address, on ? byte(address) | mask : byte(address) & ~mask);
}

void Registers::set_counter(int address, int size, int value)
{
    // Without the limit, 65536 in two bytes would be stored as 0.
    value = std::clamp(value, 0, (1 << 8 * size) - 1);
    for (int index = 0; index < size; ++index)
        set_byte(address + index, value >> 8 * index);
}

void Registers::set_bcd(int address, std::initializer_list<int> values)
{
    // Values go to consecutive addresses; 59 becomes 0x59.
    for (const int value : values)
        set_byte(address++, value / 10 * 16 + value % 10);
}

int temperature_code(double degrees, double zero)
{
    // With zero at -40, 21.5 degrees gives 123.
    return std::clamp(round_to_int((degrees - zero) * 2), 0, 0xFF);
}

} // namespace zento::onewire
