/*
 * Sets up two simulated loggers with a plausible history each, a cold room whose door was left
 * open and a steriliser run. The signals are pure functions of channel and second, built from
 * waves, exponential lags and repeatable noise, so readings can be asked for in any order. Each
 * start function hands its signal to attach() and then runs a mission whose channel numbers must
 * match those that the signal function knows.
 */
#include "sim/vt9000/demo_loggers.h"

#include "sim/vt9000/logger.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace zento::sim {
namespace {

constexpr double minute = seconds_per_minute;
constexpr double hour = seconds_per_hour;
constexpr double day = seconds_per_day;
constexpr int usb_baud_rate = 76800;

double wave(double seconds, double period)
{
    return std::sin(2 * std::numbers::pi * seconds / period);
}

/// From -1 to 1, and the same whenever that channel is asked for that second.
double noise(int channel, double seconds)
{
    // A fresh generator for each call keeps the noise free of any earlier calls. The seed drops
    // fractions of a second.
    std::seed_seq seed{channel, static_cast<int>(seconds)};
    std::minstd_rand generator(seed);
    return std::uniform_real_distribution(-1.0, 1.0)(generator);
}

/// How far, from 0 to 1, something with that time constant has followed a change that began at `start`.
double followed(double seconds, double start, double time_constant)
{
    // One time constant after the start this reaches 0.63. Without the test, times before the
    // start would give large negative values.
    return seconds <= start ? 0 : 1 - std::exp((start - seconds) / time_constant);
}

/// The same for a change that is undone again at `end`.
double pulse(double seconds, double start, double end, double time_constant)
{
    // A short pulse never gets to 1: 2.5 hours with a lag of 3 hours peaks at 1 - exp(-2.5 / 3) =
    // 0.57, then decays towards 0.
    return followed(seconds, start, time_constant) - followed(seconds, end, time_constant);
}

double cold_room(int channel, double seconds)
{
    constexpr double door_opened = 4 * day + 7 * hour;
    constexpr double door_closed = door_opened + 2.5 * hour;
    const auto door = [&](double lag) { return pulse(seconds, door_opened, door_closed, lag); };
    // Runs for 24 minutes, 2 hours into each 12. With the longest lag used here, 2 hours, what is
    // left at the wrap is about 0.0015, so no step shows.
    const auto defrost = [&](double lag) { return pulse(std::fmod(seconds, 12 * hour), 2 * hour, 2.4 * hour, lag); };
    const double daily = wave(seconds, day);
    const double compressor = wave(seconds, 95 * minute);

    switch (channel) {
    case 1:
        // The open door alone adds up to 9.5 * 0.93 = 8.9 degrees, which takes the air well past
        // its alarm limit of 8.
        return 4.4 + 0.3 * daily + 0.25 * compressor + 1.6 * defrost(20 * minute) + 9.5 * door(55 * minute) +
               0.05 * noise(channel, seconds);
    case 2:
        return 61 + 1.5 * daily + 3 * defrost(40 * minute) + 22 * door(40 * minute) + 0.3 * noise(channel, seconds);
    default:
        // The slow lag keeps the product below 8 degrees while the air alarms: the door brings it
        // to about 3.6 + 6.5 * 0.57 = 7.3.
        return 3.6 + 0.15 * daily + 0.9 * defrost(2 * hour) + 6.5 * door(3 * hour) + 0.02 * noise(channel, seconds);
    }
}

double steriliser(int channel, double seconds)
{
    constexpr double ambient = 22;
    constexpr double holding = 121.6;
    const auto temperature = [&](double lag_minutes) {
        const double lag = lag_minutes * minute;
        // Squaring makes the rise begin gently instead of with a kink. Cooling is squared too and
        // gets 2.5 minutes more lag, so it runs slower than heating.
        const double heated = std::pow(followed(seconds, 4 * minute, lag), 2);
        const double cooled = std::pow(followed(seconds, 42 * minute, 2.5 * minute + lag), 2);
        return ambient + (holding - ambient) * (heated - cooled) + 0.06 * noise(channel, seconds);
    };

    constexpr int chamber = 5, pressure = 8;
    constexpr std::array lag_minutes{1.4, 2.2, 3.1};
    // Pressure follows the chamber's lag, so the two curves move together apart from their noise.
    if (channel == pressure) {
        // Saturated steam, on a 4 to 20 mA transmitter for 0 to 4 bar.
        const double bar = std::max(1.013, 1.013 * std::exp((temperature(lag_minutes[0]) - 100) / 29.8));
        // 0 bar is 4 mA and 4 bar is 20 mA. At 121.6 degrees the steam has about 2.09 bar, which
        // gives 12.4 mA; the floor of 1.013 bar gives 8.05 mA.
        return 4 + 4 * bar;
    }
    // The range test also keeps the index within the three lags. Other channels read ambient.
    return channel >= chamber && channel < pressure ? temperature(lag_minutes[channel - chamber]) : ambient;
}

// The owner deletes the logger as its parent, so the reference is good only as long as the owner
// lives. The inputs are in place before the caller starts a mission.
Vt9000Logger& attach(QObject& owner, const QString& serial, int revision, Vt9000Recorder::Inputs inputs)
{
    auto* logger = new Vt9000Logger(serial, revision);
    logger->setParent(&owner);
    logger->pace(usb_baud_rate);
    logger->recorder.inputs = std::move(inputs);
    return *logger;
}

void start_cold_room(QObject& owner)
{
    constexpr int period = 5 * seconds_per_minute;
    Vt9000Logger& logger = attach(owner, "QM240117", 24, cold_room);
    logger.set_manifests("Vaccine store, cold room 2. Keep between 2 and 8 degrees.", "Hospital pharmacy");
    // Seven days at 5 minutes make 2016 readings, about a tenth of the log, so it has not wrapped
    // yet. Each reading covers 300 / 60 = 5 samples.
    logger.run_mission({.channels = {{.number = 1, .name = "Air", .alarm = true, .alarm_low = 2, .alarm_high = 8},
                                     {.number = 2, .name = "Humidity", .alarm_low = 30, .alarm_high = 90},
                                     {.number = 3, .name = "Product", .alarm = true, .alarm_low = 2, .alarm_high = 8}},
                        .sample_seconds = 60,
                        .samples_per_reading = period / 60,
                        .log_size = 19'999,
                        .wraps = true,
                        .location = "Cold room 2"},
                       7 * seconds_per_day / period);
}

void start_steriliser(QObject& owner)
{
    constexpr int period = 5;
    constexpr int current = 3, linear = 0;
    Vt9000Logger& logger = attach(owner, "QM220452", 22, steriliser);
    logger.set_manifests("Autoclave 1, load 0413: wrapped instruments, 121 degrees.", "Sterile services");
    // The 840 readings cover 70 minutes, enough for the heating from minute 4 and the cooling from
    // minute 42. The pressure limits are in mA, not bar: 16 mA stands for 3 bar.
    logger.run_mission({.channels = {{.number = 5, .name = "Chamber", .alarm_high = 125},
                                     {.number = 6, .name = "Load top", .alarm_high = 125},
                                     {.number = 7, .name = "Load centre", .alarm_high = 125},
                                     {.number = 8,
                                      .name = "Pressure",
                                      .type = current,
                                      .linearisation = linear,
                                      .alarm_low = 4,
                                      .alarm_high = 16,
                                      .scaled = true,
                                      .engineering_high = 4,
                                      .units = "bar"}},
                        .sample_seconds = period,
                        .log_size = 9'999,
                        .location = "Autoclave 1"},
                       70 * seconds_per_minute / period);
    // Set after run_mission(), so this is the state that stays; the cold room's logger keeps the
    // one its mission gave it.
    logger.recorder.state = Vt9000Recorder::Monitor;
}

} // namespace

void start_vt9000_loggers(QObject& owner)
{
    start_cold_room(owner);
    start_steriliser(owner);
}

} // namespace zento::sim
