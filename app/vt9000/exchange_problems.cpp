/*
 * Turns the status of a failed exchange into a message for the user and a detailed text for the
 * log. Many codes share one message, while the log text keeps the exact number.
 */
#include "app/vt9000/exchange_problems.h"

#include "app/core/texts.h"
#include "controls/vt9000/errors.h"

namespace zento {
namespace {

const char* words_for(int code)
{
    using namespace vt9000;
    switch (code) {
    case FT_TIMEOUT:
        return "NO_ANSWER";
    case FT_INVALID_HANDLE:
    case FT_DEVICE_NOT_FOUND:
    case FT_DEVICE_NOT_OPENED:
    case FT_IO_ERROR:
    case FT_FAILED_TO_WRITE_DEVICE:
        return "NOT_CONNECTED";
    case FT_RECEIVED_BAD_CRC:
        return "DAMAGED_REPLY";
    case VT9000_INVALID_PARAMETER:
    case VT9000_COMMAND_SEQUENCE_ERROR:
    case VT9000_LOW_BATTERY:
    case VT9000_BAD_CALIBRATION:
    case VT9000_INCORRECT_PASSWORD:
        return "REFUSED";
    case VT9000_IMPOSSIBLE_LOG:
        return "IMPOSSIBLE_LOG";
    case VT9000_LOG_OVERWRITTEN:
        return "LOG_OVERWRITTEN";
    case VT9000_BUSY:
        return "BUSY";
    case VT9000_STOPPED:
        return "STOPPED";
    default:
        // A code not listed above still gets a message.
        return "NOT_UNDERSTOOD";
    }
}

} // namespace

ExchangeReport::Problem vt9000_problem(const DeviceStatus& status)
{
    const QString link_text = vt9000::FT_Status_Text(status.code);
    const QString words =
        status.error_text.isEmpty() ? language_text("EXCHANGE_PROBLEMS", words_for(status.code)) : status.error_text;
    // Empty parts drop out together with their separators. Code 4 with both parts gives "FT Error
    // = 4, link text: reason"; with neither, "FT Error = 4".
    return {words, status.code,
            "FT Error = " + QString::number(status.code) + (link_text.isEmpty() ? "" : ", " + link_text) +
                (status.reason.isEmpty() ? "" : ": " + status.reason)};
}

} // namespace zento
