#pragma once

#include "sim/onewire/button.h"

namespace zento::sim {

/// A DS1922 or DS1923, whose factory points show no error unless a test writes others. It keeps its readings as its
/// converters give them and corrects nothing. It starts asleep, as delivered.
class Ds1922 : public Button {
public:
    /// The device configuration byte.
    enum Kind : std::uint8_t { DS1923 = 0x20, DS1922L = 0x40, DS1922T = 0x60, DS1922E = 0x80, DS1922F = 0xC0 };

    explicit Ds1922(Kind kind = DS1922L, std::uint64_t serial_number = 0x0000'004C'7B19);

    void run_mission(const ButtonMission& mission) override;
    bool mission_runs() const override;

private:
    void command_received(const QByteArray& command) override;
    int interval_seconds() const override;
    void take_reading(DayNumber moment) override;
    void show_time(DayNumber moment, int delay_minutes) override;
    void write_registers(int address, const QByteArray& bytes) override;

    void clear();
    void start();
    /// False when the log is full.
    bool store(int index, const QByteArray& temperature_bytes, const QByteArray& humidity_bytes);
    void set_time(int address, DayNumber moment);
    QByteArray coded_temperature(double degrees) const;
};

} // namespace zento::sim
