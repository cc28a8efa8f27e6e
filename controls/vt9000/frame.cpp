/*
 * Wraps commands in frames and finds and checks the frames in received bytes. `Generate_CRC`
 * serves both directions: it stores the CRC in an outgoing frame and only computes it for a reply.
 * `take_frame` works on a buffer that its caller keeps filling, and `Get_Device_Error` then tells
 * a refusal by the logger from an ordinary reply.
 */
#include "controls/vt9000/frame.h"

#include "controls/vt9000/raise_error.h"
#include "platform/bytes.h"
#include "platform/crc.h"
#include "platform/failure_numbers.h"

namespace zento::vt9000 {
namespace {

constexpr char start_byte = '\x55';
constexpr char end_byte = '\xAA';
constexpr int header_size = 3;
constexpr int trailer_size = 3;
constexpr int largest_payload = 256;

bool Check_Reply_CRC(QByteArray frame)
{
    // In the smallest frame, of 7 bytes, the only data byte is at 3 and the CRC at 4 and 5.
    int last_data_byte = static_cast<int>(frame.size()) - trailer_size - 1;
    return Generate_CRC(frame, last_data_byte, false) == read_u16_le(frame, last_data_byte + 1);
}

} // namespace

FT_ERRORS Build_Frame(VT9000_COMMANDS command, QByteArray& payload)
{
    if (payload.isEmpty() || payload.size() > largest_payload)
        return FT_OTHER_ERROR;

    const char header[] = {start_byte, static_cast<char>(command), static_cast<char>(payload.size() - 1)};
    int last_data_byte = header_size + static_cast<int>(payload.size()) - 1;
    // Three end bytes are appended to make room; the CRC then overwrites the first two.
    payload.prepend(header, header_size).append(trailer_size, end_byte);
    Generate_CRC(payload, last_data_byte, true);
    return FT_OK;
}

int Generate_CRC(QByteArray& byteArray, int& EndPosition, bool Insert_into_Array)
{
    if (EndPosition < 0 || EndPosition >= byteArray.size() - (Insert_into_Array ? 2 : 0))
        RaiseError(subscript_out_of_range, "Subscript out of range", "Generate CRC");

    // The start byte is left out of the CRC, while code and length are covered.
    const std::uint16_t crc = crc16(QByteArrayView(byteArray).sliced(1, EndPosition));
    if (Insert_into_Array) {
        byteArray.replace(EndPosition + 1, 2, u16_le(crc));
        EndPosition += trailer_size;
    }
    return crc;
}

Reply take_frame(QByteArray& received)
{
    const qsizetype start = received.indexOf(start_byte);
    if (start < 0 || received.size() < start + header_size)
        return {DeviceStatus::fault(FT_TIMEOUT)};

    const int data_size = read_u8(received, start + 2) + 1;
    const int frame_size = header_size + data_size + trailer_size;
    const QByteArray frame = received.mid(start, frame_size);
    // The buffer stays as it was, so that later bytes can complete the frame.
    if (frame.size() < frame_size || frame.back() != end_byte)
        return {DeviceStatus::fault(FT_TIMEOUT)};

    // Bytes before the frame go with it. Removing it before the CRC check lets the caller call
    // again for the next frame without meeting a damaged one twice.
    received.remove(0, start + frame_size);
    if (!Check_Reply_CRC(frame))
        return {DeviceStatus::fault(FT_RECEIVED_BAD_CRC)};
    return {DeviceStatus::success(), VT9000_COMMANDS{read_u8(frame, 1)}, frame.mid(header_size, data_size)};
}

FT_ERRORS Get_Device_Error(const Reply& reply)
{
    if (!reply.status)
        return static_cast<FT_ERRORS>(reply.status.code);
    if (reply.code != cERROR)
        return FT_OK;

    // A frame holds at least one data byte, so the error number is there to read.
    switch (read_u8(reply.data)) {
    case 1:
        return VT9000_INVALID_PARAMETER;
    case 2:
        return VT9000_COMMAND_SEQUENCE_ERROR;
    case 3:
        return VT9000_BAD_CALIBRATION;
    case 4:
        return VT9000_INCORRECT_PASSWORD;
    default:
        return FT_OTHER_ERROR;
    }
}

} // namespace zento::vt9000
