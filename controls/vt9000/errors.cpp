/*
 * Turns a driver status code into its message by using the code as an array index.
 */
#include "controls/vt9000/errors.h"

#include <array>

namespace zento::vt9000 {

// The order of the texts must follow the numeric codes. FT_OK gives the empty first entry, and a
// code outside the range gives a null QString, so isEmpty() is true for both.
QString FT_Status_Text(int code)
{
    static constexpr std::array texts{
        "",
        "FT invalid handle",
        "FT device not found",
        "FT device not opened",
        "FT io error",
        "FT insufficient resources",
        "FT invalid parameter",
        "FT invalid baud rate",
        "FT device not opened for erase",
        "FT device not opened for write",
        "FT failed to write device",
        "FT eeprom read failed",
        "FT eeprom write failed",
        "FT eeprom erase failed",
        "FT eeprom not present",
        "FT eeprom not programmed",
        "FT invalid args",
        "FT not supported",
        "FT Other Error",
    };
    return code >= FT_OK && code <= FT_OTHER_ERROR ? QString(texts[code]) : QString();
}

} // namespace zento::vt9000
