#pragma once

#include "controls/onewire/button_memory.h"

#include <memory>

namespace zento::onewire {

inline constexpr int register_address = 0x200;
inline constexpr int log_address = 0x1000;

/// Where a channel's readings lie in the log, and what they mean.
struct LogChannel {
    int address = log_address;
    int reading_size = 0; ///< 0 for a channel that is not logged.
    std::function<double(QByteArrayView reading)> value;
};

struct LogLayout {
    LogChannel temperature;
    LogChannel humidity;
    /// The humidity that `humidity` gave, for the temperature that `temperature` gave with it. Empty where the
    /// humidity needs no such correction.
    std::function<double(double percent, double degrees)> compensated_humidity;
};

/// What differs between the two families of logger. Every member may raise a BusFault; none checks its own success,
/// which the status afterwards shows.
class Chip {
public:
    virtual ~Chip() = default;

    virtual BUTTON_TYPES read_type() = 0;
    virtual ButtonStatus read_status() = 0;
    virtual LogLayout read_layout(const ButtonStatus& status) = 0;

    virtual bool accepts_sample_rate(int seconds) const = 0;
    virtual void stop() = 0;
    virtual void clear() = 0;

    /// Sets the clock and starts the mission. The memory has been cleared.
    virtual void start(const MissionSettings& mission) = 0;
};

std::unique_ptr<Chip> make_ds1921(ButtonMemory& memory);
std::unique_ptr<Chip> make_ds1922(ButtonMemory& memory);

} // namespace zento::onewire
