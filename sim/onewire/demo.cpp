/*
 * Sets up two demonstrations, each a simulated adapter on COM 3 with one logger that is labelled
 * and given a mission already days old. The surroundings are functions of the reading's number, 5
 * minutes apart, so periods and widths are counted in readings. The adapter is a child of the
 * owner, which deletes it.
 */
#include "sim/onewire/demo.h"

#include "platform/ports.h"
#include "sim/onewire/ds1921.h"
#include "sim/onewire/ds1922.h"
#include "sim/onewire/ds9097u.h"

#include <cmath>
#include <numbers>

namespace zento::sim {
namespace {

constexpr int demo_port = 3;
constexpr int interval = 5 * seconds_per_minute;
constexpr int readings_per_day = seconds_per_day / interval;

Ds9097u& start_adapter(QObject& owner)
{
    auto* adapter = new Ds9097u;
    adapter->setParent(&owner);
    adapter->pace(9600);
    assign_com_port(demo_port, adapter->port());
    return *adapter;
}

double wave(int reading, double period)
{
    return std::sin(2 * std::numbers::pi * reading / period);
}

// 1 at the centre and 1/e at width readings to either side.
double bump(int reading, int centre, double width)
{
    return std::exp(-std::pow((reading - centre) / width, 2));
}

void label(Button& button, const QByteArray& first_line, const QByteArray& second_line)
{
    const auto date_page = [](int days_ago) {
        const auto seconds = std::uint32_t((std::floor(the_clock().now()) - days_ago) * seconds_per_day);
        return QByteArray() + char(seconds >> 24) + char(seconds >> 16) + char(seconds >> 8) + char(seconds);
    };
    button.poke(0x20, date_page(90));
    button.poke(0x40, date_page(80));
    // Three 32-byte pages, at 0x60, 0x80 and 0xA0. A longer text isn't cut and would push the next
    // one out of its page.
    button.poke(0x60, QByteArray("Northfield Logistics").rightJustified(32) + first_line.rightJustified(32) +
                          second_line.rightJustified(32));
}

} // namespace

void start_onewire_demo(QObject& owner)
{
    auto& button = start_adapter(owner).attach<Ds1921>();
    label(button, "Vaccines, pallet 12", "Rotterdam to Lisbon");
    // The bump peaks at reading 700, some 58 hours in, at about 12.1 °C, well past the default
    // high alarm of 8.
    button.temperature = [](int reading) { return 4.8 + 0.9 * wave(reading, 30) + 6.5 * bump(reading, 700, 14); };
    button.run_mission({.interval_seconds = interval, .readings = 4 * readings_per_day});
}

void start_humidity_demo(QObject& owner)
{
    auto& button = start_adapter(owner).attach<Ds1922>(Ds1922::DS1923);
    label(button, "Cold room 2, vaccines", "Rack B, level 3");
    // Defrost cycles every six hours, and an afternoon's door left ajar on the second day.
    button.temperature = [](int reading) {
        // 72 readings make six hours. The bump takes reading 430, just under 36 hours in, to about
        // 8.55 °C, over the alarm.
        return 4.6 + 0.8 * wave(reading, readings_per_day / 4.0) + 0.3 * wave(reading, 17) +
               3.8 * bump(reading, 430, 10);
    };
    // What the sensor gives, before it is corrected for the cold: the warm moist air of the door shows in it.
    button.raw_humidity = [](int reading) {
        return 71 + 3 * wave(reading, readings_per_day / 4.0) + 14 * bump(reading, 432, 12);
    };
    button.run_mission({.interval_seconds = interval,
                        .readings = 3 * readings_per_day,
                        .high_resolution = true,
                        .humidity = true,
                        .low_alarm = 2,
                        .high_alarm = 8});
}

} // namespace zento::sim
