/*
 * Creates two simulated readers, enters each in the COM port table and gives its tag a log drawn
 * from one temperature curve. The caller's owner object becomes their parent and deletes them.
 */
#include "sim/mk3_demo.h"

#include "platform/ports.h"
#include "sim/mk3_reader.h"

#include <cmath>
#include <numbers>

namespace zento::sim {
namespace {

/// A refrigerator's cycle, and a door that stands open once a day.
double chilled_goods(std::int64_t second)
{
    const double hours = double(second) / seconds_per_hour;
    const double cycle = 0.8 * std::sin(2 * std::numbers::pi * hours / 3);
    const double from_door = std::fmod(hours, 24) - 9;
    // The cycle swings between 3.7 and 5.3. The door term peaks at hour 9 of each day, when the
    // sum is 9.5, above the high alarm of 8; an hour to either side it adds only about 1.8.
    return 4.5 + cycle + 5 * std::exp(-from_door * from_door);
}

void add_reader(QObject& owner, int com_port, Mk3Tag::Model model, int sample_seconds, int readings)
{
    auto* reader = new Mk3Reader(model);
    reader->setParent(&owner);
    reader->pace(9600);
    Mk3Tag& tag = reader->tag;
    tag.temperature = chilled_goods;
    tag.owner_manifest = QByteArray("Demo Cold Store").rightJustified(64, ' ');
    tag.user_manifest.replace(0, 64, QByteArray("Vaccines, batch 2291").leftJustified(64, ' '));
    tag.user_manifest.replace(64, 64, QByteArray("Rotterdam to Lyon").leftJustified(64, ' '));
    tag.config.tag_number = 1000 + com_port;
    tag.config.high_alarm_period = tag.config.low_alarm_period = 2;
    tag.config.high_alarm = 8;
    tag.config.low_alarm = 2;
    tag.log_since(sample_seconds, readings);
    assign_com_port(com_port, reader->port());
}

} // namespace

void start_mk3_demo(QObject& owner)
{
    // Both logs span 100 hours: 1200 readings at 5 minutes, or 400 at 15.
    add_reader(owner, 3, Mk3Tag::VT451T, 5 * seconds_per_minute, 1200);
    add_reader(owner, 4, Mk3Tag::VT450T, 15 * seconds_per_minute, 400);
}

} // namespace zento::sim
