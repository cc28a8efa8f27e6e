#pragma once

#include "sim/onewire/button.h"

namespace zento::sim {

/// A DS1921G, unless the top 12 of the serial number's 48 bits say otherwise. It starts asleep, as delivered.
class Ds1921 : public Button {
public:
    explicit Ds1921(std::uint64_t serial_number = 0x0000'0031'E3A5);

    void run_mission(const ButtonMission& mission) override;
    bool mission_runs() const override;

private:
    void command_received(const QByteArray& command) override;
    int interval_seconds() const override;
    void take_reading(DayNumber moment) override;
    void show_time(DayNumber moment, int delay_minutes) override;
    void write_registers(int address, const QByteArray& bytes) override;
    void clear();
};

} // namespace zento::sim
