#include "controls/vt9000/memory_dump.h"

#include "controls/vt9000/block.h"
#include "controls/vt9000/link.h"
#include "controls/vt9000/records.h"
#include "platform/clock.h"

#include <algorithm>

namespace zento::vt9000 {
namespace {

constexpr int attempts_per_block = 5;
constexpr int most_bad_packets_in_a_row = 5;
constexpr int echo_size = 8;
/// In words. It ends the dump of a logger that never says that it is done.
constexpr int longest_stream = 9 * largest_log_size;

QByteArray addresses_of(MemoryDump::Range range)
{
    return Long_To_Bytes(range.first) + Long_To_Bytes(range.last);
}

void append_words(const QByteArray& bytes, MemoryDump::Words& words)
{
    BlockReader block(bytes);
    for (qsizetype i = 0; i < bytes.size() / 2; ++i)
        block.word(words.emplace_back());
}

} // namespace

MemoryDump::MemoryDump(Link& link, QString serial, Range memory, int block_size, Progress progress)
    : link_(link), serial_(std::move(serial)), memory_(memory),
      block_size_(block_size / 2 * 2), // no word may straddle two blocks
      progress_(std::move(progress))
{
}

DeviceStatus MemoryDump::read(int count, int progress_maximum, Words& words)
{
    const CloseGuard guard(link_);
    const qint64 end = memory_.first + 2 * qint64{count};
    if (!std::in_range<int>(end + block_size_))
        return link_.fail(VT9000_IMPOSSIBLE_LOG,
                          QString("a log of %1 words would end beyond the last address").arg(count));

    DeviceStatus status;
    if (Dump_By_Address(probe_range(), words)) {
        const int last = static_cast<int>(end) - 1;
        status = Dump_By_Address({memory_.first, last > memory_.last ? last + 2 : last}, words);
        progress_(progress_maximum, 0, progress_maximum);
    } else {
        status = dump_stream(progress_maximum, words);
    }
    if (status && std::ssize(words) < count)
        return link_.fail(VT9000_UNEXPECTED_REPLY,
                          QString("the logger sent %1 words of a log of %2").arg(words.size()).arg(count));
    return status;
}

MemoryDump::Range MemoryDump::probe_range() const
{
    return {memory_.first, memory_.first + 1};
}

DeviceStatus MemoryDump::Dump_By_Address(Range range, Words& words)
{
    words.clear();
    last_report_.reset();
    if (DeviceStatus status = link_.is_open() ? DeviceStatus::success() : link_.Open_Device(serial_); !status)
        return status;

    for (int first = range.first; first <= range.last; first += block_size_) {
        const Range block{first, std::min(range.last, first + block_size_ - 1)};
        if (DeviceStatus status = read_block(block, words); !status)
            return status;
        report_once_a_second(range.last, range.first, first);
        // The memory has ended inside this block. Words from a later one would land in the wrong place.
        if (2 * std::ssize(words) <= block.last - range.first)
            break;
    }
    return DeviceStatus::success();
}

DeviceStatus MemoryDump::read_block(Range block, Words& words)
{
    const QByteArray addresses = addresses_of(block);
    const int size = block.last - block.first + 1;
    const qint64 size_inside_memory = qint64{std::min(block.last, memory_.last)} - block.first + 1;
    const auto note = [this](const QString& text) { link_.debug.Write_Debug_Line("Dump Data using address, " + text); };

    FT_ERRORS last_problem = FT_TIMEOUT;
    for (int attempt = 0; attempt < attempts_per_block; ++attempt) {
        note(QString("low  ptr= %1, high ptr= %2 , bytes= %3").arg(block.first).arg(block.last).arg(size));
        const Reply reply = link_.Send_Command(cDUMP_LOG_USING_ADDRESS, addresses);
        if (reply.status.code == VT9000_STOPPED)
            return reply.status;
        if (!reply.status) {
            note("timeout");
            last_problem = static_cast<FT_ERRORS>(reply.status.code);
            continue;
        }
        if (DeviceStatus refusal = link_.refusal(reply); !refusal)
            return refusal;
        if (reply.code != cDATA)
            return link_.fail(
                VT9000_UNEXPECTED_REPLY,
                QString("the block from address %1 was answered with code %2").arg(block.first).arg(reply.code));

        const QByteArray contents = reply.data.mid(echo_size);
        if (!reply.data.startsWith(addresses) || contents.size() < size_inside_memory) {
            const qint64 low = Bytes_To_Long(0, reply.data);
            const qint64 high = Bytes_To_Long(4, reply.data);
            note(QString("temp low = %1, temp high= %2 , bytes= %3").arg(low).arg(high).arg(high - low + 1));
            last_problem = VT9000_UNEXPECTED_REPLY;
            continue;
        }
        if (contents.size() > size) {
            note(QString("low address = %1, high address= %2").arg(block.first).arg(block.last));
            return link_.fail(VT9000_UNEXPECTED_REPLY, QString("the block from address %1 holds %2 bytes, not %3")
                                                           .arg(block.first)
                                                           .arg(contents.size())
                                                           .arg(size));
        }
        append_words(contents, words);
        return DeviceStatus::success();
    }
    const bool silent = last_problem == FT_TIMEOUT;
    return link_.fail(last_problem, QString("the block from address %1 %2 in %3 attempts")
                                        .arg(block.first)
                                        .arg(silent ? "got no reply" : "came back wrong")
                                        .arg(attempts_per_block));
}

/// Packets carry no number, so nothing is ever sent twice: a repeated request could skip or double a packet.
DeviceStatus MemoryDump::dump_stream(int progress_maximum, Words& words)
{
    words.clear();
    last_report_.reset();
    if (DeviceStatus status = link_.Open_Device(serial_); !status)
        return status;
    progress_(progress_maximum, 0, 0);
    const auto note = [this](const QString& text) { link_.debug.Write_Debug_Line("Dump Data, " + text); };
    note("reading to dump data via USB");

    VT9000_COMMANDS request = cDUMP_LOG;
    for (int packets = 0, bad_packets = 0;;) {
        const Reply reply = link_.Send_Command(request, no_data(), {.attempts = 1, .report_bad_crc = true});
        if (reply.status.code == FT_RECEIVED_BAD_CRC && ++bad_packets < most_bad_packets_in_a_row) {
            note("received bad crc from device ");
            link_.await_stragglers();
            progress_(progress_maximum, 0, static_cast<int>(words.size()));
            request = cNAK;
            continue;
        }
        if (reply.status.code == FT_RECEIVED_BAD_CRC)
            return link_.fail(FT_RECEIVED_BAD_CRC,
                              QString("%1 packets in a row arrived with a wrong CRC").arg(most_bad_packets_in_a_row));
        if (DeviceStatus status = link_.refusal(reply); !status)
            return status;
        if (reply.code == cDONE)
            break;
        const bool late_answer_to_probe =
            reply.data.size() == echo_size + 2 && reply.data.startsWith(addresses_of(probe_range()));
        if (late_answer_to_probe)
            return link_.fail(VT9000_UNEXPECTED_REPLY, "the late answer to the probe came in place of a packet");
        if (reply.code != cDATA || reply.data.size() % 2 != 0)
            return link_.fail(VT9000_UNEXPECTED_REPLY, QString("packet %1 came with code %2 and %3 bytes")
                                                           .arg(packets)
                                                           .arg(reply.code)
                                                           .arg(reply.data.size()));

        append_words(reply.data, words);
        if (std::ssize(words) > longest_stream)
            return link_.fail(VT9000_IMPOSSIBLE_LOG,
                              QString("the logger sent more than the %1 words that any log holds").arg(longest_stream));
        note(QString("Packet  Count = %1").arg(packets++));
        report_once_a_second(progress_maximum, 0, static_cast<int>(words.size()));
        request = cACK;
        bad_packets = 0;
    }
    note("USB dump complete");
    progress_(progress_maximum, 0, progress_maximum);
    return DeviceStatus::success();
}

void MemoryDump::report_once_a_second(int max, int min, int value)
{
    const auto second = std::chrono::floor<std::chrono::seconds>(the_clock().elapsed());
    if (std::exchange(last_report_, second) != second)
        progress_(max, min, value);
}

} // namespace zento::vt9000
