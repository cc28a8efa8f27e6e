/*
 * Plays a slave on the bus slot by slot: output gives the level for the coming slot, then
 * finish_slot takes the level that the line had and moves on. A reset opens the ROM command; after
 * a match, a search or a skip, the bytes go to command_received, whose override may reply through
 * answer. A mismatch, an unknown ROM command or the end of an answer leaves the device Asleep
 * until the next reset.
 */
#include "sim/onewire/bus_device.h"

#include "sim/checksums.h"

#include <QString>

namespace zento::sim {
namespace {

constexpr char read_rom = '\x33';
constexpr char match_rom = '\x55';
constexpr char skip_rom = '\xCC';
constexpr char search_rom = '\xF0';

// In a search each bit of the id takes three slots: the bit, its complement, and the master's choice.
constexpr int slots_per_search_bit = 3;

} // namespace

BusDevice::BusDevice(std::uint8_t family, std::uint64_t serial_number) : rom_(1, char(family))
{
    for (int byte = 0; byte < 6; ++byte)
        rom_ += char(serial_number >> 8 * byte);
    rom_ += char(shift_register_crc(rom_, 0x8C, 0));
}

QString BusDevice::engraved_id() const
{
    QString text;
    for (const char byte : rom_)
        text.prepend(QString::asprintf("%02X", std::uint8_t(byte)));
    return text;
}

void BusDevice::set_present(bool present)
{
    present_ = present;
    if (!present)
        phase_ = Phase::Asleep;
}

bool BusDevice::reset()
{
    if (present_) {
        reset_received();
        phase_ = Phase::RomCommand;
        slot_ = 0;
        bytes_.clear();
    }
    return present_;
}

bool BusDevice::rom_bit() const
{
    const int bit = slot_ / slots_per_search_bit;
    return (rom_[bit / 8] >> bit % 8) & 1;
}

bool BusDevice::output() const
{
    if (phase_ == Phase::Answering)
        return (bytes_[slot_ / 8] >> slot_ % 8) & 1;
    if (phase_ != Phase::Searching || slot_ % slots_per_search_bit == 2)
        return true;
    // Slot 0 of the three gives the bit, slot 1 its complement.
    return rom_bit() == (slot_ % slots_per_search_bit == 0);
}

void BusDevice::finish_slot(bool level)
{
    switch (phase_) {
    case Phase::Asleep:
        return;
    case Phase::Answering:
        if (++slot_ == 8 * bytes_.size())
            phase_ = Phase::Asleep;
        return;
    case Phase::Searching:
        if (slot_ % slots_per_search_bit == 2 && level != rom_bit()) {
            phase_ = Phase::Asleep;
        } else if (++slot_ == qsizetype{slots_per_search_bit} * 8 * rom_.size()) {
            phase_ = Phase::Selected;
            slot_ = 0;
        }
        return;
    default:
        // Bits come lowest first, and eight shifts push out the whole byte before, so incoming_
        // needs no reset.
        incoming_ = incoming_ >> 1 | level << 7;
        if (++slot_ == 8) {
            // Has to come before byte_received, where answer may start sending from slot 0.
            slot_ = 0;
            byte_received(char(incoming_));
        }
    }
}

void BusDevice::byte_received(char byte)
{
    if (phase_ == Phase::Selected) {
        // The handler gets a copy because answer, called from it, overwrites bytes_.
        command_received(QByteArray(bytes_ += byte));
    } else if (phase_ == Phase::Matching) {
        if ((bytes_ += byte).size() == rom_.size())
            phase_ = std::exchange(bytes_, {}) == rom_ ? Phase::Selected : Phase::Asleep;
    } else if (byte == read_rom) {
        answer(rom_);
    } else if (byte == match_rom) {
        phase_ = Phase::Matching;
    } else if (byte == search_rom) {
        phase_ = Phase::Searching;
    } else {
        phase_ = byte == skip_rom ? Phase::Selected : Phase::Asleep;
    }
}

void BusDevice::answer(const QByteArray& bytes)
{
    bytes_ = bytes;
    // An empty answer has no bit for output to read, so it ends the exchange.
    phase_ = bytes.isEmpty() ? Phase::Asleep : Phase::Answering;
}

} // namespace zento::sim
