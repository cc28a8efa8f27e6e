/*
 * Cuts the received bytes into frames and replies to each with a frame from the intercept or the
 * tag. Bytes gather in pending_ until a frame is whole, so one may arrive in pieces or several at
 * once.
 */
#include "sim/mk3_reader.h"

#include "sim/checksums.h"

#include <algorithm>

namespace zento::sim {
namespace {

constexpr char start_byte = '\xAA';
constexpr char end_byte = '\x55';
constexpr int header_size = 3;
constexpr int trailer_size = 3;
constexpr std::uint8_t nak = 2;

} // namespace

QByteArray Mk3Reader::frame(const Mk3Message& message)
{
    QByteArray wire;
    wire.append(char(message.code)).append(char(message.data.size())).append(message.data);
    // The CRC covers code, length and data, so it is taken before the start byte is put in front.
    const std::uint16_t crc = frame_crc(wire);
    return wire.prepend(start_byte).append(char(crc & 0xFF)).append(char(crc >> 8)).append(end_byte);
}

int Mk3Reader::count_of(std::uint8_t code) const
{
    return int(std::ranges::count(requests, code, &Mk3Message::code));
}

void Mk3Reader::receive(const QByteArray& bytes)
{
    bytes_received += bytes;
    pending_ += bytes;
    for (;;) {
        const qsizetype start = pending_.indexOf(start_byte);
        pending_.remove(0, start < 0 ? pending_.size() : start);
        if (pending_.size() < header_size)
            return;
        // The cast keeps lengths above 127 from turning negative: 200 data bytes make a frame of
        // 206.
        const qsizetype size = header_size + std::uint8_t(pending_[2]) + trailer_size;
        if (pending_.size() < size)
            return;

        const QByteArray wire = pending_.left(size);
        pending_.remove(0, size);
        if (tag_present)
            send(frame(answer(wire)));
    }
}

Mk3Message Mk3Reader::answer(const QByteArray& wire)
{
    const Mk3Message request{std::uint8_t(wire[1]), wire.mid(header_size).chopped(trailer_size)};
    // Building the frame anew checks the CRC and the end byte together. A frame that differs gets
    // a nak and is not entered in requests.
    if (frame(request) != wire)
        return {nak};
    requests.push_back(request);
    if (const auto forced = intercept ? intercept(request) : std::nullopt)
        return *forced;
    return tag.answer(request);
}

} // namespace zento::sim
