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

    /// On long leads a slot is read right only at flexible speed, with slow edges and a late sample.
    void set_long_leads(bool long_leads) { long_leads_ = long_leads; }

    /// An adapter with a supply of its own runs as soon as the port opens; one powered from DTR and RTS only once its
    /// capacitor has charged.
    void set_external_power(bool external) { external_power_ = external; }

    /// How often the port has been opened, each time with a break for the line driver to time itself by.
    int openings() const { return openings_; }

private:
    enum class Mode { AwaitingTiming, Command, Data, DataEscape };

    void receive(const QByteArray& bytes) override;
    bool port_was_opened();
    void note_opening();
    bool powered() const;
    bool timing_holds() const;
    QByteArray process(std::uint8_t byte);
    QByteArray command(std::uint8_t byte);
    QByteArray configure(std::uint8_t byte);
    char data(std::uint8_t byte);
    char search_step(std::uint8_t directions);
    int reset_bus();
    bool slot(bool bit);

    std::vector<std::unique_ptr<BusDevice>> devices_;
    int open_watch_ = -1;
    QSocketNotifier* open_notifier_ = nullptr;
    Clock::Duration opened_at_{};
    Mode mode_ = Mode::AwaitingTiming;
    std::array<std::uint8_t, 8> parameters_{};
    int speed_ = 0;
    bool accelerator_ = false;
    bool shorted_ = false;
    bool long_leads_ = false;
    bool external_power_ = false;
    int openings_ = 0;
};

} // namespace zento::sim
