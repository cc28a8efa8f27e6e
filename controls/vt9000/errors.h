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
    VT9000_INVALID_PARAMETER = 21, ///< refused by the logger, or a reply of the wrong length
    VT9000_LOW_BATTERY = 22,
    VT9000_BAD_CALIBRATION = 23,
    VT9000_INCORRECT_PASSWORD = 24,
    FT_RECEIVED_BAD_CRC = 25,
};

/// The English text of a link status (1 to 18); empty for every other code.
QString FT_Status_Text(int code);

} // namespace zento::vt9000
