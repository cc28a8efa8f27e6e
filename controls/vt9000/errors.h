#pragma once

#include <QString>

namespace zento::vt9000 {

/// The result of every command. Up to 18 these are the status codes of the USB link.
enum FT_ERRORS : int {
    FT_OK = 0,
    FT_INVALID_HANDLE = 1,
    FT_DEVICE_NOT_FOUND = 2,
    FT_DEVICE_NOT_OPENED = 3,
    FT_IO_ERROR = 4,
    FT_INSUFFICIENT_RESOURCES = 5,
    FT_INVALID_PARAMETER = 6,
    FT_INVALID_BAUD_RATE = 7,
    FT_DEVICE_NOT_OPENED_FOR_ERASE = 8,
    FT_DEVICE_NOT_OPENED_FOR_WRITE = 9,
    FT_FAILED_TO_WRITE_DEVICE = 10,
    FT_EEPROM_READ_FAILED = 11,
    FT_EEPROM_WRITE_FAILED = 12,
    FT_EEPROM_ERASE_FAILED = 13,
    FT_EEPROM_NOT_PRESENT = 14,
    FT_EEPROM_NOT_PROGRAMMED = 15,
    FT_INVALID_ARGS = 16,
    FT_NOT_SUPPORTED = 17,
    FT_OTHER_ERROR = 18,
    FT_TIMEOUT = 19,
    VT9000_COMMAND_SEQUENCE_ERROR = 20,
    VT9000_INVALID_PARAMETER = 21, ///< refused by the logger
    VT9000_LOW_BATTERY = 22,
    VT9000_BAD_CALIBRATION = 23,
    VT9000_INCORRECT_PASSWORD = 24,
    FT_RECEIVED_BAD_CRC = 25,
    VT9000_UNEXPECTED_REPLY = 26, ///< a reply of the wrong length or kind, or short of what the logger said it held
    VT9000_IMPOSSIBLE_LOG = 27,   ///< the logger's account of its log cannot be true, so none of it is taken
    VT9000_LOG_OVERWRITTEN = 28,  ///< a log that wraps overwrote too much of itself while it was being fetched
    VT9000_STOPPED = 29,          ///< `set_Stop_Process`
    VT9000_BUSY = 30,             ///< a command started while another one waits
};

/// The English text of a link status (1 to 18); empty for every other code.
QString FT_Status_Text(int code);

} // namespace zento::vt9000
