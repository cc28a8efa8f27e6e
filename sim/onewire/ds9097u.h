#pragma once

#include "sim/onewire/bus_device.h"
#include "sim/serial_device.h"

#include <array>
#include <vector>

namespace zento::sim {

/// The DS9097U serial adapter: a DS2480B line driver, with an identification chip of its own on the bus.
class Ds9097u : public SerialDevice {
public:
    Ds9097u();
    ~Ds9097u() override;

    /// Puts a new device on the reader.
    template <typename Device, typename... Arguments>
    Device& attach(Arguments... arguments)
    {
        return static_cast<Device&>(*devices_.emplace_back(std::make_unique<Device>(arguments...)));
    }

    void set_shorted(bool shorted) { shorted_ = shorted; }

    /// How often the port has been opened, each time with a break for the line driver to time itself by.
    int openings() const { return openings_; }

private:
    enum class Mode { AwaitingTiming, Command, Data, DataEscape };

    void receive(const QByteArray& bytes) override;
    bool port_was_opened();
    QByteArray process(std::uint8_t byte);
    QByteArray command(std::uint8_t byte);
    QByteArray configure(std::uint8_t byte);
    char data(std::uint8_t byte);
    char search_step(std::uint8_t directions);
    int reset_bus();
    bool slot(bool bit);

    std::vector<std::unique_ptr<BusDevice>> devices_;
    int open_watch_ = -1;
    Mode mode_ = Mode::AwaitingTiming;
    std::array<std::uint8_t, 8> parameters_{};
    bool accelerator_ = false;
    bool shorted_ = false;
    int openings_ = 0;
};

} // namespace zento::sim
