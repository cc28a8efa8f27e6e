/*
 * Wraps commands in frames and parses received bytes one at a time, so a reply may arrive in
 * pieces of any size. The parser keeps its whole state in Comms_Structure, and each attempt needs
 * a fresh one, since a finished or overflowed state is never left. Both directions compute the CRC
 * over the same frame_body.
 */
#include "controls/mk3_tag/frame.h"

#include "platform/bytes.h"
#include "platform/crc.h"

namespace zento::mk3 {
namespace {

constexpr std::uint8_t start_byte = 0xAA;
constexpr std::uint8_t end_byte = 0x55;
constexpr int longest_data = 255;

QByteArray frame_body(VT45x_MK3_Commands command, const QByteArray& data)
{
    return QByteArray().append(char(command)).append(char(data.size())).append(data);
}

void Finish_Mk3_Received_Frame(Comms_Structure& received)
{
    // A bad CRC still counts as a received message, so the caller must look at rx_crc_bad as well.
    received.rx_crc_bad = crc16(frame_body(received.rx_command, received.rx_message_data)) != received.rx_crc;
    received.message_received = true;
}

RX_STATE take_byte(Comms_Structure& received, std::uint8_t byte)
{
    switch (received.rxstage) {
    case WAITING_FOR_START:
        return byte == start_byte ? WAITING_FOR_HEADER : WAITING_FOR_START;
    case WAITING_FOR_HEADER:
        received.rx_command = VT45x_MK3_Commands(byte);
        return WAITING_FOR_DATA_LENGTH;
    case WAITING_FOR_DATA_LENGTH:
        received.rx_data_length = byte;
        return WAITING_FOR_DATA;
    case WAITING_FOR_DATA:
        // Once the data is full, the same stage takes the CRC's low byte. With length 0 that is
        // the very next byte: an ACK without data is AA 01 00, two CRC bytes and 55.
        if (received.rx_message_data.size() < received.rx_data_length) {
            received.rx_message_data.append(char(byte));
            return WAITING_FOR_DATA;
        }
        received.rx_crc = byte;
        return WAITING_FOR_CHECKSUM_HI;
    case WAITING_FOR_CHECKSUM_HI:
        received.rx_crc |= std::uint16_t(byte << 8);
        return WAITING_FOR_END;
    case WAITING_FOR_END:
        if (byte != end_byte)
            return OVERFLOW;
        Finish_Mk3_Received_Frame(received);
        return WAITING_FOR_END;
    case OVERFLOW:
        break;
    }
    return OVERFLOW;
}

FrameBuildFault& frame_build_fault()
{
    static FrameBuildFault fault;
    return fault;
}

} // namespace

void set_frame_build_fault(FrameBuildFault fault)
{
    frame_build_fault() = std::move(fault);
}

TAG_ERRORS Build_Mk3_Command_Frame(VT45x_MK3_Commands command, QByteArray& data)
{
    // On failure data stays as it was, unframed.
    if (data.size() > longest_data || (frame_build_fault() && frame_build_fault()(command)))
        return UNSPECIFIED_ERROR;
    const QByteArray body = frame_body(command, data);
    data = char(start_byte) + body + u16_le(crc16(body)) + char(end_byte);
    return ALL_OK;
}

qsizetype Parse_Mk3_Received_Bytes(Comms_Structure& received, const QByteArray& bytes)
{
    qsizetype taken = 0;
    // Stops right after the end byte, so the result tells the caller where left-over bytes begin.
    for (; taken < bytes.size() && !received.message_received; ++taken)
        received.rxstage = take_byte(received, std::uint8_t(bytes[taken]));
    return taken;
}

TAG_ERRORS Map_Mk3_Error_Byte(int error_byte)
{
    // 0 and 8 both fall outside and become UNSPECIFIED_ERROR, so an error reply is never taken for
    // ALL_OK.
    const bool known = error_byte >= SYNTAX_ERROR && error_byte <= INCORRECT_LOGGER_TYPE;
    return known ? TAG_ERRORS(error_byte) : UNSPECIFIED_ERROR;
}

} // namespace zento::mk3
