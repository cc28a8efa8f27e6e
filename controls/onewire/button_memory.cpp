/*
 * Moves data to and from a logger's memory through the adapter and checks each transfer. Reads
 * stream page after page from one command, with a CRC after each page. A write goes through the
 * scratchpad in three steps: fill it, read it back and compare, then have the chip copy it to
 * memory. Failures are raised as a BusFault, which with_retries catches to run the whole step
 * again. The family code decides the command bytes and whether a password follows.
 */
#include "controls/onewire/button_memory.h"

#include "platform/bytes.h"
#include "platform/clock.h"
#include "platform/crc.h"

namespace zento::onewire {
namespace {

constexpr char write_scratchpad = '\x0F';
constexpr char read_scratchpad = '\xAA';

struct FamilyCommands {
    char read_with_crc;
    char copy_scratchpad;
};

FamilyCommands commands_of(Family family)
{
    return family == Family::DS1921 ? FamilyCommands{'\xA5', '\x55'} : FamilyCommands{'\x69', '\x99'};
}

constexpr int crc_size = 2;
constexpr auto copy_time = 2ms;
// A chip reads as all ones while it copies, and then answers with alternating bits.
constexpr char still_copying = '\xFF';
// With 2 ms before each poll, a copy gets about 100 ms to finish.
constexpr int most_copy_polls = 50;

// A logger that is taking a reading does not answer properly, for well over half a second at high resolution.
constexpr int most_attempts = 10;
// Ten attempts have nine pauses between them, so a logger gets at least 0.9 s to finish a reading.
constexpr auto retry_pause = 100ms;

// Each of these costs a time-out, and an adapter that stays silent is not there.
constexpr int most_silent_attempts = 3;

/// `reply` ends with the inverted CRC of `covered` and of the rest of itself.
bool has_good_crc(const QByteArray& covered, const QByteArray& reply)
{
    // The second argument carries the sum on from the bytes sent to the bytes received. The cast
    // below is needed because ~ works on an int: ~0x1234 has its upper bits set, and only the low
    // half, 0xEDCB, can match.
    const std::uint16_t crc = crc16(reply.chopped(crc_size), crc16(covered, 0));
    return std::uint16_t(~crc) == read_u16_le(reply.last(crc_size));
}

QString page_name(int address)
{
    const int page = address / page_size;
    return page == REGISTER_PAGE ? QString("the status page") : QString("page %1").arg(page);
}

} // namespace

// A failed step is repeated from its beginning, so it must be able to run again after stopping
// halfway. Exceptions other than BusFault pass straight through.
void with_retries(const std::function<void()>& step)
{
    for (int attempt = 1, silent = 0;; ++attempt) {
        try {
            return step();
        } catch (const BusFault& fault) {
            // Silent attempts are added up over the whole call, not just in a row: the third ends
            // it even if other faults came between. DS_SETUP_FAILED is not retried at all.
            silent += fault.code == DS_ADAPTER_NOT_CONNECTED;
            if (fault.code == DS_SETUP_FAILED || silent == most_silent_attempts || attempt == most_attempts)
                throw;
        }
        the_clock().pause(retry_pause);
    }
}

QByteArray ButtonMemory::password() const
{
    // Zento never switches the chips' passwords on, and until then any value will do.
    return family() == Family::DS1922 ? QByteArray(8, '\xFF') : QByteArray();
}

QByteArray ButtonMemory::read_pages(int address, int page_count, const std::function<void()>& page_done)
{
    QByteArray data;
    bool streaming = false;
    for (int page = 0; page < page_count; ++page) {
        with_retries([&] {
            const int start = address + page * page_size;
            QByteArray header;
            // The flag is cleared before the read, so an attempt that fails leaves it false and
            // the next one sends the command afresh from this page. While streaming, the header is
            // empty and the CRC covers the page alone; after a command it also covers the command
            // and address, but not the password.
            if (!std::exchange(streaming, false)) {
                header = commands_of(family()).read_with_crc + u16_le(start);
                adapter_.send(id_, header + password());
            }
            const QByteArray reply = adapter_.read(page_size + crc_size);
            if (!has_good_crc(header, reply))
                throw BusFault{DS_PAGE_READ_FAILED, "CRC error reading " + page_name(start)};
            // Appended only after the CRC has matched, so a retry cannot add a page twice.
            data += reply.first(page_size);
            streaming = true;
        });
        // Outside the retried step, so a page that took several attempts is still reported once.
        if (page_done)
            page_done();
    }
    return data;
}

void ButtonMemory::write(int address, const QByteArray& data)
{
    with_retries([&] { write_once(address, data); });
}

void ButtonMemory::write_once(int address, const QByteArray& data)
{
    const int offset = address % page_size;
    // The address and the offset of the last byte written, which the chip must be given again
    // before it copies. With 32-byte pages, one byte at 0x20E gives 0E 02 0E.
    const QByteArray authorisation = u16_le(address) + char(offset + data.size() - 1);

    adapter_.send(id_, write_scratchpad + u16_le(address) + data);

    const QByteArray read_back(1, read_scratchpad);
    adapter_.send(id_, read_back);
    // The chip sends its CRC after the end of the page, so the read runs that far even for short
    // data: for one byte at 0x20E that is 3 + 18 + 2 = 23 bytes.
    const QByteArray scratchpad = adapter_.read(int(authorisation.size()) + page_size - offset + crc_size);
    if (!has_good_crc(read_back, scratchpad))
        throw BusFault{DS_PAGE_WRITE_FAILED, "Could not write " + page_name(address) + ": CRC error in the scratchpad"};
    // The CRC shows that the reading back went well; this shows that the chip holds the right
    // address and data. Bytes after the data are not compared.
    if (!scratchpad.startsWith(authorisation + data))
        throw BusFault{DS_PAGE_WRITE_FAILED,
                       "Could not write " + page_name(address) + ": the scratchpad does not hold what was sent"};

    adapter_.send(id_, commands_of(family()).copy_scratchpad + authorisation + password());
    char confirmation = still_copying;
    // Polling ends at the first byte that is not all ones. Both AA and 55 confirm the copy, since
    // the alternating bits may be met at either phase.
    for (int poll = 0; poll < most_copy_polls && confirmation == still_copying; ++poll) {
        the_clock().pause(copy_time);
        confirmation = adapter_.read(1)[0];
    }
    if (confirmation != '\xAA' && confirmation != '\x55')
        throw BusFault{DS_PAGE_WRITE_FAILED,
                       "Could not write " + page_name(address) + ": the logger did not confirm the copy"};
}

void ButtonMemory::command(char code)
{
    // A DS1922 expects the password and one more byte after the command; a DS1921 gets the bare
    // code.
    const QByteArray tail = family() == Family::DS1922 ? password() + '\xFF' : QByteArray();
    adapter_.send(id_, code + tail);
}

} // namespace zento::onewire
