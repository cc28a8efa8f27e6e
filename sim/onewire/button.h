#pragma once

#include "platform/dates.h"
#include "sim/onewire/bus_device.h"

#include <functional>

namespace zento::sim {

/// A mission that has been running for a while.
struct ButtonMission {
    int interval_seconds = 600;
    int readings = 100; ///< Taken so far; the last one just now.
    bool rollover = false;
    bool high_resolution = false;
    bool temperature = true; ///< The DS1923 may log its humidity alone.
    bool humidity = false;
    bool start_on_alarm = false; ///< The first reading is the one that tripped the alarm.
    double low_alarm = 2;
    double high_alarm = 8;
};

/// What the logger chips have in common: memory behind a scratchpad, a clock, and a mission that catches up with
/// the_clock() at each bus reset.
class Button : public BusDevice {
public:
    /// The surroundings, by the number of the reading in its mission, as the chip's converters measure them: the
    /// humidity as the sensor gives it, before any correction.
    std::function<double(int reading)> temperature = [](int) { return 5.0; };
    std::function<double(int reading)> raw_humidity = [](int) { return 50.0; };

    virtual void run_mission(const ButtonMission& mission) = 0;

    QByteArray peek(int address, int size) const { return memory_.mid(address, size); }
    void poke(int address, const QByteArray& bytes) { memory_.replace(address, bytes.size(), bytes); }

    virtual bool mission_runs() const = 0;

protected:
    Button(std::uint8_t family, std::uint64_t serial_number, int memory_size);

    static constexpr int registers = 0x200;
    static constexpr int log = 0x1000;
    static constexpr int page_size = 32;

    virtual int interval_seconds() const = 0;

    /// Takes the reading that is due at `moment` of the chip's clock.
    virtual void take_reading(DayNumber moment) = 0;

    /// Shows the time, and what is left of the start delay, in the registers.
    virtual void show_time(DayNumber moment, int delay_minutes) = 0;

    /// Copies the scratchpad into the register page.
    virtual void write_registers(int address, const QByteArray& bytes) = 0;

    void reset_received() override;

    /// Write Scratchpad and Read Scratchpad; false for any other command.
    bool scratchpad_command(const QByteArray& command);

    /// These take the command with its address, and for a copy the E/S byte, but without a password.
    void copy_scratchpad(const QByteArray& command);
    void read_with_crc(const QByteArray& command);

    DayNumber chip_time() const;
    void set_chip_time(DayNumber moment);
    void schedule_first_reading(double seconds_from_now);

    std::uint8_t& at(int address) { return reinterpret_cast<std::uint8_t&>(memory_[address]); }
    std::uint8_t at(int address) const { return std::uint8_t(memory_[address]); }
    int number(int address, int size) const;
    void set_number(int address, int size, int value);
    int bcd(int address) const { return at(address) / 16 * 10 + at(address) % 16; }
    void set_bcd(int address, std::initializer_list<int> values);

    static int address_in(const QByteArray& command);

private:
    QByteArray memory_;
    QByteArray scratchpad_;
    int target_ = 0;
    int last_offset_ = 0;

    DayNumber clock_offset_ = 0;
    DayNumber first_reading_ = 0;
    int readings_due_ = 0;
};

} // namespace zento::sim
