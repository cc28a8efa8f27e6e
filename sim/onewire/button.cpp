/*
 * Gives the logger chips their memory, scratchpad and clock, and lets a mission catch up at each
 * bus reset: the readings that have fallen due are taken in order, then the time registers are
 * refreshed. Writes collect in the scratchpad, and copy_scratchpad moves them on only if the
 * command repeats the address and end offset of the last write. Below 0x200 the bytes are stored
 * as they are, while the register page goes through the derived chip's write_registers.
 */
#include "sim/onewire/button.h"

#include "platform/clock.h"
#include "sim/checksums.h"

namespace zento::sim {
namespace {

constexpr char write_scratchpad = '\x0F';
constexpr char read_scratchpad = '\xAA';
constexpr int header_size = 3;
constexpr int copying_slots = 3 * 8;

QByteArray inverted_crc(const QByteArray& bytes)
{
    const int crc = ~shift_register_crc(bytes, 0xA001, 0);
    return QByteArray() + char(crc) + char(crc >> 8);
}

} // namespace

Button::Button(std::uint8_t family, std::uint64_t serial_number, int memory_size)
    : BusDevice(family, serial_number), memory_(memory_size, '\0'), scratchpad_(page_size, '\xFF')
{
}

int Button::address_in(const QByteArray& command)
{
    return std::uint8_t(command[1]) | std::uint8_t(command[2]) << 8;
}

void Button::reset_received()
{
    const DayNumber now = chip_time();
    const std::int64_t seconds = seconds_between(first_reading_, now);
    for (; mission_runs() && std::int64_t(readings_due_) * interval_seconds() <= seconds; ++readings_due_)
        take_reading(add_seconds(first_reading_, double(readings_due_) * interval_seconds()));
    // Rounds what is left of the delay up to whole minutes: 61 s before the first reading gives
    // (59 + 61) / 60 = 2.
    show_time(now, seconds < 0 ? int((seconds_per_minute - 1 - seconds) / seconds_per_minute) : 0);
}

bool Button::scratchpad_command(const QByteArray& command)
{
    if (command[0] == read_scratchpad) {
        const QByteArray reply = QByteArray() + char(target_) + char(target_ >> 8) + char(last_offset_) +
                                 scratchpad_.mid(target_ % page_size);
        answer(reply + inverted_crc(command + reply));
    } else if (command[0] == write_scratchpad && command.size() > header_size) {
        target_ = address_in(command);
        // Runs for each data byte, so only the newest is stored. For target 0x205 the first one,
        // with 4 bytes in the command, lands at 5 + 4 - 3 - 1 = 5. The answer at offset 31 ends
        // the listening, which keeps the index within the page.
        last_offset_ = target_ % page_size + int(command.size()) - header_size - 1;
        scratchpad_[last_offset_] = command.back();
        if (last_offset_ == page_size - 1)
            answer(inverted_crc(command));
    }
    return command[0] == read_scratchpad || command[0] == write_scratchpad;
}

void Button::copy_scratchpad(const QByteArray& command)
{
    if (address_in(command) != target_ || command[header_size] != last_offset_ || target_ >= registers + page_size)
        return answer({});

    const QByteArray bytes = scratchpad_.first(last_offset_ + 1).mid(target_ % page_size);
    if (target_ < registers)
        poke(target_, bytes);
    else
        write_registers(target_, bytes);
    // The line stays high while the chip copies, and then alternates.
    answer(QByteArray(copying_slots / 8, '\xFF') + QByteArray(page_size, '\xAA'));
}

void Button::read_with_crc(const QByteArray& command)
{
    QByteArray reply;
    // The command and address count in the first CRC only; later ones cover their page alone.
    QByteArray covered = command;
    for (int address = address_in(command); address < memory_.size();) {
        const QByteArray page = peek(address, page_size - address % page_size);
        reply += page + inverted_crc(std::exchange(covered, {}) + page);
        address += int(page.size());
    }
    answer(reply);
}

DayNumber Button::chip_time() const
{
    return the_clock().now() + clock_offset_;
}

void Button::set_chip_time(DayNumber moment)
{
    clock_offset_ = moment - the_clock().now();
}

void Button::schedule_first_reading(double seconds_from_now)
{
    first_reading_ = add_seconds(chip_time(), seconds_from_now);
    readings_due_ = 0;
}

// Low byte first: 0x34, 0x12 is read as 0x1234.
int Button::number(int address, int size) const
{
    return size == 0 ? 0 : at(address) | number(address + 1, size - 1) << 8;
}

void Button::set_number(int address, int size, int value)
{
    for (; size > 0; --size, value >>= 8)
        at(address++) = std::uint8_t(value);
}

void Button::set_bcd(int address, std::initializer_list<int> values)
{
    for (const int value : values)
        at(address++) = std::uint8_t((value / 10) << 4 | value % 10);
}

} // namespace zento::sim
