#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zento::sim {

struct Mk3Message {
    std::uint8_t code = 0;
    QByteArray data = {};
};

/// The firmware and memory of a VT45x Mk3 tag. Its times are seconds since 1 January 2005 on the_clock(); it takes
/// the readings that have fallen due whenever it is spoken to.
class Mk3Tag {
public:
    enum Model : std::uint8_t { VT451T = 0, VT450T = 1 };
    enum State : std::uint8_t { Asleep = 0, Logging = 1, Waiting = 2 };
    enum StartedBy : std::uint8_t { Command = 0, Magnet = 1, Level = 2, Delay = 3, NotYet = 4, Nothing = 5 };

    struct Config {
        float high_alarm = 60;
        float low_alarm = -30;
        std::uint8_t high_alarm_period = 0;
        std::uint8_t low_alarm_period = 0;
        std::uint16_t log_size = 24576;
        std::int32_t tag_number = 0;
        std::int32_t sample_seconds = 60;
        std::uint16_t led_rate = 0;
    };

    struct Start {
        std::uint32_t issued = 0;
        std::int32_t delay_seconds = 0;
        float high_level = 60;
        float low_level = -30;
        bool by_magnet = false;
        bool by_level = false;
    };

    /// Fresh from the factory, where it was made and calibrated a few months ago.
    explicit Mk3Tag(Model kind);

    static std::uint32_t now();

    Mk3Message answer(const Mk3Message& request);

    /// Makes it a tag that was issued with the factory pass-code long enough ago to hold `count` readings.
    void log_since(int sample_seconds, int count);
    void apply_magnet();

    Model model;
    QByteArray identity;
    QByteArray firmware = "RM-8823-03";
    std::uint32_t made; ///< Also its serial number.
    bool high_security = false;
    std::uint32_t clock_started;
    std::uint32_t first_use = 0;
    float calibration_offset = 0.125F;
    float calibration_gain = 1.002F;
    std::uint32_t calibrated;
    std::optional<std::int32_t> passcode;

    State state = Asleep;
    StartedBy started_by = Nothing;
    Config config;
    Start start;
    std::uint32_t logging_since = 0;
    std::uint32_t first_address = 256;
    std::vector<std::uint16_t> readings;

    QByteArray owner_manifest = QByteArray(64, '\xFF');
    bool owner_set = false;
    QByteArray user_manifest = QByteArray(512, '\xFF');
    QByteArrayList reader_log;

    /// Degrees Celsius at a given second.
    std::function<double(std::int64_t)> temperature;

private:
    void catch_up();
    void watch_triggers();
    void begin_logging(StartedBy cause, std::uint32_t when);

    Mk3Message read(const Mk3Message& request) const;
    Mk3Message write(const Mk3Message& request);
    Mk3Message stop_mission(const QByteArray& data);
    Mk3Message start_mission(const QByteArray& data);
    Mk3Message dump(const QByteArray& range) const;
    QByteArray runtime_block() const;
    QByteArray alarm_block() const;

    std::uint32_t watched_until_ = 0;
};

} // namespace zento::sim
