#pragma once

namespace zento::vt9000 {

enum FT_BaudRate : int {
    BAUD_9600 = 9600,
    BAUD_19200 = 19200,
    BAUD_38400 = 38400,
    BAUD_57600 = 57600,
    BAUD_76800 = 76800,
    BAUD_115200 = 115200,
};

enum FT_Flow_Control : int { FT_FLOW_NONE = 0, FT_FLOW_RTS_CTS = 256, FT_FLOW_DTR_DSR = 512, FT_FLOW_XON_XOFF = 1024 };

/// Bytes per block of an address dump.
enum VT9000_DUMP_DATA_SIZE : int { DUMP_SIZE_32 = 32, DUMP_SIZE_64 = 64, DUMP_SIZE_128 = 128, DUMP_SIZE_248 = 248 };

/// Which USB product descriptions a scan accepts. Any other value accepts them all.
enum MAP_DEVICES : int { VT9000_ONLY = 0, QMX_ONLY = 1, VT9000_AND_QMX = 2 };

/// The reply time-out, in seconds, of a control that was given no other.
inline constexpr float default_message_timeout = 0.7f;

} // namespace zento::vt9000
