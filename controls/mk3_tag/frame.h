#pragma once

#include "controls/mk3_tag/codes.h"

#include <QByteArray>

#include <cstdint>
#include <functional>

// A frame, either way: 0xAA, command, n, n data bytes, CRC low and high (over command to data), 0x55.

namespace zento::mk3 {

inline constexpr char preamble_byte = 0x55;

enum RX_STATE {
    WAITING_FOR_START = 0,
    WAITING_FOR_HEADER = 1,
    WAITING_FOR_DATA_LENGTH = 3,
    WAITING_FOR_DATA = 4,
    WAITING_FOR_CHECKSUM_HI = 5,
    WAITING_FOR_END = 6,
    OVERFLOW = 7, ///< The frame lacked its end byte; the rest of the attempt is not looked at.
};

/// What has been received in one attempt.
struct Comms_Structure {
    RX_STATE rxstage = WAITING_FOR_START;
    bool message_received = false;
    VT45x_MK3_Commands rx_command = {};
    int rx_data_length = 0;
    QByteArray rx_message_data;
    std::uint16_t rx_crc = 0;
    bool rx_crc_bad = false;
};

/// Replaces `data` by its frame; UNSPECIFIED_ERROR when it is too long for one.
TAG_ERRORS Build_Mk3_Command_Frame(VT45x_MK3_Commands command, QByteArray& data);

/// For tests: true makes the building of that command's frame fail.
using FrameBuildFault = std::function<bool(VT45x_MK3_Commands command)>;
void set_frame_build_fault(FrameBuildFault fault);

/// Carries the reception on with newly arrived bytes, and gives how many it took: none after a complete frame.
qsizetype Parse_Mk3_Received_Bytes(Comms_Structure& received, const QByteArray& bytes);

/// The result code of the error byte in a tag_error reply.
TAG_ERRORS Map_Mk3_Error_Byte(int error_byte);

} // namespace zento::mk3
