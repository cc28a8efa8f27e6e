#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace zento::sim {

/// One channel as a test or the demo sets it up. The numbers are those of the wire.
struct Vt9000Channel {
    int number = 1; ///< CH1 to CH9
    QString name;
    int type = 4;          ///< of CH5 to CH8: 0 to 2 voltages, 3 current, 4 RTD, 7 thermocouple, ...
    int linearisation = 9; ///< 0 linear, 2 type K, 9 European RTD, ...
    bool alarm = false;
    double alarm_low = 0;
    double alarm_high = 0;
    bool scaled = false;
    float engineering_low = 0;
    float engineering_high = 100;
    QString units; ///< of a scaled channel
};

struct Vt9000Mission {
    std::vector<Vt9000Channel> channels{{.number = 1}};
    int sample_seconds = 60;
    int samples_per_reading = 1;
    int delay_seconds = 0;
    int log_size = 999; ///< as the host sends it
    bool wraps = false;
    bool stops_when_full = true;
    QString location;
};

/// The measuring and recording half of a VT9000's firmware. It keeps its configuration as the blocks of the wire,
/// and its times as seconds since 2000.
class Vt9000Recorder {
public:
    enum State : std::uint8_t { Nap, Logging, Monitor, Calibrate, Trigger, Full, New };

    /// What channel 1 to 9 measures so many seconds after the first reading: degrees Celsius, per cent, hertz or
    /// the electrical value.
    using Inputs = std::function<double(int channel, double seconds)>;

    static constexpr int setup_size = 244;
    static constexpr int parameters_size = 28;
    static constexpr int units_size = 20;

    Vt9000Recorder();

    QByteArray setup = QByteArray(setup_size, '\0');
    QByteArray parameters = QByteArray(parameters_size, '\0');
    QByteArray units = QByteArray(units_size, '\xFF');
    State state = New;
    Inputs inputs;
    int memory_words = 129'000;

    /// Fills the three blocks.
    void configure(const Vt9000Mission& mission);
    void start(std::uint32_t now);
    void erase_log();
    /// Takes the readings that have fallen due.
    void run_until(std::uint32_t now);

    int period() const;
    /// Taken since the start, whether or not they have been overwritten.
    int readings() const { return readings_; }
    /// The word that was stored for a channel in a reading, counted from the start.
    std::uint16_t word_of_reading(int channel, int reading) const;

    /// The log memory from its start, as far as it has been written.
    const QByteArray& memory() const { return memory_; }
    QByteArray log_state_block() const;
    QByteArray alarm_block() const;
    QByteArray live_block(std::uint32_t now) const;
    QByteArray averages_block(std::uint32_t now) const;

private:
    std::vector<int> enabled_channels() const;
    int capacity() const;
    bool wraps() const;
    std::uint32_t first_reading_time() const;
    double seconds_into_log(std::uint32_t now) const;
    std::uint16_t word_of(int channel, double value) const;
    double process_value(int channel, double value) const;
    void watch_alarm(int channel, std::uint16_t word);

    QByteArray memory_;
    std::array<bool, 8> alarm_raised_{};
    std::uint32_t issued_ = 0;
    int readings_ = 0;
};

} // namespace zento::sim
