#include "controls/onewire/serial_adapter.h"

#include "platform/crc.h"
#include "platform/serial_link.h"

namespace zento::onewire {
namespace {

constexpr int baud_rate = 9600;
// The adapter takes its power from DTR and RTS, which rise as the port opens.
constexpr auto power_up_time = 300ms;
constexpr auto break_length = 10ms;
constexpr auto after_break = 5ms;
constexpr auto settling_time = 30ms; // Longer than a USB-serial adapter holds bytes back.
constexpr auto reply_timeout = 500ms;

// Commands of the line driver. The bus runs at flexible speed, whose timing below lets long leads settle.
constexpr char timing_byte = '\xC1';
constexpr char reset_pulse = '\xC5';
constexpr char accelerator_on = '\xB5';
constexpr char accelerator_off = '\xA5';
constexpr char enter_data_mode = '\xE1';
constexpr char enter_command_mode = '\xE3';
constexpr char read_baud_parameter = '\x0F';

/// 0 ppp vvv 1 sets parameter ppp to value vvv.
constexpr char set_parameter(int parameter, int value)
{
    return char(parameter << 4 | value << 1 | 1);
}

enum Parameter { SlewRate = 1, WriteOneLowTime = 4, SampleOffset = 5 };
constexpr char flexible_timing[] = {
    set_parameter(SlewRate, 3),        // 1.37 V/µs
    set_parameter(WriteOneLowTime, 2), // 10 µs
    set_parameter(SampleOffset, 5),    // 8 µs
};

enum ResetAnswer { Shorted = 0, Presence = 1, AlarmPresence = 2, Nobody = 3 };

// Commands on the bus.
constexpr char search_rom = '\xF0';
constexpr char match_rom = '\x55';

constexpr int rom_bits = 64;
constexpr int most_devices = 16;

bool bit_of(const QByteArray& bytes, int bit)
{
    return (bytes[bit / 8] >> bit % 8) & 1;
}

void set_bit(QByteArray& bytes, int bit, bool value)
{
    bytes[bit / 8] |= char(value << bit % 8);
}

/// As the bytes are sent in data mode.
QByteArray escaped(QByteArray bytes)
{
    return bytes.replace(enter_command_mode, QByteArray(2, enter_command_mode));
}

} // namespace

SerialAdapter::SerialAdapter(QString device) : device_(std::move(device)), link_(make_serial_link()) {}

SerialAdapter::~SerialAdapter() = default;

void SerialAdapter::connect()
{
    if (!link_->open(device_, baud_rate)) {
        const bool missing = link_->error() == SerialLink::Error::NotFound;
        throw BusFault{missing ? DS_ADAPTER_NOT_CONNECTED : DS_SETUP_FAILED, link_->error_text()};
    }

    link_->set_dtr(true);
    link_->set_rts(true);
    the_clock().pause(power_up_time);

    // The line driver measures its timing on the first reset after a break, and has no usable answer to it.
    link_->send_break(break_length);
    the_clock().pause(after_break);
    link_->write(QByteArray(1, timing_byte), reply_timeout);
    the_clock().pause(settling_time);
    link_->purge();
    mode_ = Mode::Command;

    constexpr int zero_at_9600_baud = 0x0E;
    if (exchange(QByteArray(1, read_baud_parameter), 1)[0] & zero_at_9600_baud)
        disconnect(DS_SETUP_NOT_SUPPORTED, device_ + ": the device is no DS9097U");

    // Each setting is answered with itself, less its lowest bit.
    const QByteArray timing(flexible_timing, sizeof flexible_timing);
    QByteArray confirmed;
    for (const char setting : timing)
        confirmed += char(setting & ~1);
    if (exchange(timing, timing.size()) != confirmed)
        disconnect(DS_BUS_DISTURBED, "The 1-Wire bus is disturbed: the adapter did not confirm its timing");
}

void SerialAdapter::disconnect(DS_ERRORS code, const QString& text)
{
    // Which mode the line driver is in is no longer known; the break of the next connect() settles that.
    link_->close();
    throw BusFault{code, text};
}

QByteArray SerialAdapter::exchange(const QByteArray& request, qsizetype reply_size)
{
    link_->purge();
    QByteArray reply = link_->write(request, reply_timeout) ? link_->read(reply_size, reply_timeout) : QByteArray();
    if (reply.size() != reply_size)
        disconnect(DS_ADAPTER_NOT_CONNECTED, device_ + ": the adapter does not answer");
    return reply;
}

QByteArray SerialAdapter::switch_to(Mode mode)
{
    if (std::exchange(mode_, mode) == mode)
        return {};
    return QByteArray(1, mode == Mode::Data ? enter_data_mode : enter_command_mode);
}

QByteArray SerialAdapter::touch(const QByteArray& bytes)
{
    return exchange(switch_to(Mode::Data) + escaped(bytes), bytes.size());
}

bool SerialAdapter::reset_bus()
{
    if (!link_->is_open())
        connect();

    const int answer = exchange(switch_to(Mode::Command) + reset_pulse, 1)[0] & 3;
    if (answer == Shorted)
        throw BusFault{DS_BUS_SHORTED, "The 1-Wire bus is shorted"};
    return answer != Nobody;
}

/// Request and reply have two bits for each bit of the id. The second is the branch to take, or taken; in the reply
/// the first says that there were devices on both branches.
QByteArray SerialAdapter::search_pass(const QByteArray& directions)
{
    touch(QByteArray(1, search_rom));
    QByteArray request = switch_to(Mode::Command) + accelerator_on;
    request += switch_to(Mode::Data) + escaped(directions);
    request += switch_to(Mode::Command) + accelerator_off;
    return exchange(request, directions.size());
}

QList<RomId> SerialAdapter::search()
{
    QList<RomId> found;
    QByteArray directions(2 * rom_bits / 8, '\0');
    while (found.size() < most_devices && reset_bus()) {
        const QByteArray path = search_pass(directions);
        RomId id(rom_bits / 8, '\0');
        int last_open_fork = -1;
        for (int bit = 0; bit < rom_bits; ++bit) {
            const bool taken = bit_of(path, 2 * bit + 1);
            set_bit(id, bit, taken);
            if (bit_of(path, 2 * bit) && !taken)
                last_open_fork = bit;
        }
        if (crc8(id) != 0)
            throw BusFault{DS_PAGE_READ_FAILED, "CRC error in the device code"};
        // Its CRC is right too, but it is what a line that stays low gives.
        if (id.count('\0') == id.size())
            throw BusFault{DS_BUS_DISTURBED, "The 1-Wire bus gave a device code of zeros"};
        found.append(id);
        if (last_open_fork < 0)
            break;

        directions.fill('\0');
        for (int bit = 0; bit <= last_open_fork; ++bit)
            set_bit(directions, 2 * bit + 1, bit == last_open_fork || bit_of(id, bit));
    }
    return found;
}

void SerialAdapter::send(const RomId& device, const QByteArray& bytes)
{
    if (!reset_bus())
        throw BusFault{DS_NO_LOGGER, "No logger is on the reader"};

    const QByteArray sent = match_rom + device + bytes;
    if (touch(sent) != sent)
        throw BusFault{DS_BUS_DISTURBED, "The 1-Wire bus is disturbed"};
}

QByteArray SerialAdapter::read(int count)
{
    return touch(QByteArray(count, '\xFF'));
}

} // namespace zento::onewire
