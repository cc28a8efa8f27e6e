#include "sim/onewire/ds9097u.h"

#include "platform/failure.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace zento::sim {
namespace {

constexpr std::uint8_t enter_data_mode = 0xE1;
constexpr std::uint8_t enter_command_mode = 0xE3;

// Bits 7 to 5 of a command.
enum Function { SingleBit = 4, Accelerator = 5, Reset = 6, Pulse = 7 };

constexpr std::uint8_t reset_answer = 0xCC;
enum Presence { Shorted = 0, Present = 1, Nobody = 3 };

// Well within the 300 ms that the chip's maker allows for it.
constexpr auto power_up_time = 200ms;

enum Speed { Regular = 0, Flexible = 1 };
enum Parameter { SlewRate = 1, WriteOneLowTime = 4, SampleOffset = 5 };
// The codes count up from 15 V/µs, 8 µs and 3 µs.
constexpr int fastest_long_lead_slew = 3;    // 1.37 V/µs
constexpr int shortest_long_lead_low = 2;    // 10 µs
constexpr int earliest_long_lead_sample = 5; // 8 µs
constexpr int longest_low_and_sample = 22 - 8 - 3;

} // namespace

Ds9097u::Ds9097u() : open_watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    answers_each_byte = true;
    if (open_watch_ < 0)
        throw Failure(errno, "zento-sim", "Cannot watch the port: " + qt_error_string(errno));
    port_was_opened();
    open_notifier_ = new QSocketNotifier(open_watch_, QSocketNotifier::Read, this);
    connect(open_notifier_, &QSocketNotifier::activated, this, [this] {
        if (port_was_opened())
            note_opening();
    });
    attach<BusDevice>(0x09, 0x02A7'31C4);
}

Ds9097u::~Ds9097u()
{
    ::close(open_watch_);
}

/// A pseudo-terminal carries no break, so opening the port stands in for the one that hosts send straight afterwards.
bool Ds9097u::port_was_opened()
{
    // Plugging in again makes a new terminal, and ends the watch of the old one with an event too.
    inotify_add_watch(open_watch_, QFile::encodeName(port()), IN_OPEN);
    char events[4096];
    const bool opened = ::read(open_watch_, events, sizeof events) > 0;
    openings_ += opened;
    return opened;
}

/// The modem lines rise as the port opens, and fall as it closes.
void Ds9097u::note_opening()
{
    opened_at_ = the_clock().elapsed();
    mode_ = Mode::AwaitingTiming;
    parameters_ = {};
    speed_ = Regular;
    accelerator_ = false;
}

bool Ds9097u::powered() const
{
    return external_power_ || the_clock().elapsed() - opened_at_ >= power_up_time;
}

void Ds9097u::receive(const QByteArray& bytes)
{
    if (port_was_opened())
        note_opening();
    if (!powered())
        return;

    QByteArray reply;
    for (const char byte : bytes)
        reply += process(std::uint8_t(byte));
    if (!reply.isEmpty())
        send(reply);
}

QByteArray Ds9097u::process(std::uint8_t byte)
{
    switch (mode_) {
    case Mode::AwaitingTiming:
        mode_ = Mode::Command;
        return {};
    case Mode::Data:
        if (byte != enter_command_mode)
            return QByteArray(1, data(byte));
        mode_ = Mode::DataEscape;
        return {};
    case Mode::DataEscape:
        mode_ = byte == enter_command_mode ? Mode::Data : Mode::Command;
        return mode_ == Mode::Data ? QByteArray(1, data(byte)) : command(byte);
    case Mode::Command:
        break;
    }
    return command(byte);
}

QByteArray Ds9097u::command(std::uint8_t byte)
{
    if (byte == enter_data_mode)
        mode_ = Mode::Data;
    if (byte == enter_data_mode || byte == enter_command_mode || !(byte & 1))
        return {};

    const bool value = byte & 0x10;
    const int speed = (byte >> 2) & 3;
    switch (byte >> 5) {
    case SingleBit:
        speed_ = speed;
        return QByteArray(1, char((byte & 0xFC) | (slot(value) ? 3 : 0)));
    case Accelerator:
        speed_ = speed;
        accelerator_ = value;
        return {};
    case Reset:
        speed_ = speed;
        return QByteArray(1, char(reset_answer | reset_bus()));
    case Pulse:
        return QByteArray(1, char(byte & 0xFC));
    default:
        return configure(byte);
    }
}

QByteArray Ds9097u::configure(std::uint8_t byte)
{
    const int parameter = byte >> 4;
    const int value = (byte >> 1) & 7;
    if (parameter == 0)
        return QByteArray(1, char(parameters_[value] << 1));
    parameters_[parameter] = std::uint8_t(value);
    return QByteArray(1, char(byte & 0xFE));
}

char Ds9097u::data(std::uint8_t byte)
{
    if (accelerator_)
        return search_step(byte);

    int read = 0;
    for (int bit = 0; bit < 8; ++bit)
        read |= slot((byte >> bit) & 1) << bit;
    return char(read);
}

/// Four bits of an id. For each, the answer tells whether the devices disagreed and which way the search went.
char Ds9097u::search_step(std::uint8_t directions)
{
    int result = 0;
    for (int pair = 0; pair < 8; pair += 2) {
        const bool bit = slot(true);
        const bool complement = slot(true);
        const bool taken = bit || complement ? bit : (directions >> (pair + 1)) & 1;
        slot(taken);
        result |= ((bit == complement) | taken << 1) << pair;
    }
    return char(result);
}

int Ds9097u::reset_bus()
{
    bool answered = false;
    for (const auto& device : devices_)
        answered |= device->reset();
    return shorted_ ? Shorted : answered ? Present : Nobody;
}

bool Ds9097u::timing_holds() const
{
    if (!long_leads_)
        return true;
    const int low = parameters_[WriteOneLowTime];
    const int sample = parameters_[SampleOffset];
    return speed_ == Flexible && parameters_[SlewRate] >= fastest_long_lead_slew && low >= shortest_long_lead_low &&
           sample >= earliest_long_lead_sample && low + sample <= longest_low_and_sample;
}

/// On long leads with the wrong timing the line has not risen again when it is sampled, and every slot reads 0.
bool Ds9097u::slot(bool bit)
{
    bool level = bit && !shorted_;
    for (const auto& device : devices_)
        level = level && device->output();
    level = level && timing_holds();
    for (const auto& device : devices_)
        device->finish_slot(level);
    return level;
}

} // namespace zento::sim
