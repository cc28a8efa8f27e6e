#pragma once

#include "controls/onewire/chip.h"

#include <QTime>

namespace zento::onewire {

/// A copy of the register pages, addressed as the chips' data sheets do: from 0x200.
class Registers {
public:
    explicit Registers(QByteArray pages = QByteArray(page_size, '\0')) : bytes_(std::move(pages)) {}

    int byte(int address) const;
    bool flag(int address, int mask) const { return byte(address) & mask; }

    /// A counter of `size` bytes, low byte first.
    int counter(int address, int size) const;

    /// Two BCD digits, of which `mask` keeps the bits that count.
    int bcd(int address, int mask = 0xFF) const;

    /// 0 to 23, whichever way the clock shows them.
    int hours(int address) const;

    /// The date of day, month and year at `address`, at a time. 0 where that is no moment, as after clearing.
    DayNumber moment(int address, QTime time) const;

    QByteArray bytes(int address, int size) const;

    void set_byte(int address, int value);
    void set_flag(int address, int mask, bool on);
    void set_counter(int address, int size, int value);
    void set_bcd(int address, std::initializer_list<int> values);

private:
    QByteArray bytes_;
};

/// The one-byte code of a temperature: half degrees above `zero`, limited to what the byte holds.
int temperature_code(double degrees, double zero);

} // namespace zento::onewire
