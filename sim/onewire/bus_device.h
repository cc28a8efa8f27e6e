#pragma once

#include <QByteArray>

#include <cstdint>

namespace zento::sim {

/// A slave on the 1-Wire bus, one time slot at a time. On its own it is a bare identification chip.
class BusDevice {
public:
    BusDevice(std::uint8_t family, std::uint64_t serial_number);
    virtual ~BusDevice() = default;

    /// As engraved: CRC, serial number, family code.
    QString engraved_id() const;

    /// Lifting a device off the reader makes it forget the command that it was in.
    void set_present(bool present);

    /// A reset pulse; true for a presence pulse in answer.
    bool reset();

    /// What the device drives in the coming slot: true leaves the line alone.
    bool output() const;

    /// The level that the line had in the slot.
    void finish_slot(bool level);

protected:
    /// Called for each byte after the device was selected, with all of them so far.
    virtual void command_received(const QByteArray&) {}
    virtual void reset_received() {}

    /// The device sends these in the following slots, and then listens no more.
    void answer(const QByteArray& bytes);

private:
    enum class Phase { Asleep, RomCommand, Matching, Searching, Selected, Answering };

    void byte_received(char byte);
    bool rom_bit() const;

    QByteArray rom_;
    bool present_ = true;
    Phase phase_ = Phase::Asleep;
    QByteArray bytes_; ///< Received so far, or to be sent.
    int slot_ = 0;     ///< Within the phase.
    int incoming_ = 0;
};

} // namespace zento::sim
