#pragma once

#include "controls/vt9000/command_codes.h"
#include "controls/vt9000/errors.h"
#include "platform/device_status.h"

#include <QByteArray>

namespace zento::vt9000 {

// Both directions use one frame: 0x55, code, data length less one, data, CRC low, CRC high, 0xAA.

/// The outcome of one exchange. `code` and `data` mean something only when `status` is a success.
struct Reply {
    DeviceStatus status;
    VT9000_COMMANDS code{};
    QByteArray data{};
};

/// Replaces 1 to 256 bytes of data by their frame; any other size gives `FT_OTHER_ERROR`.
FT_ERRORS Build_Frame(VT9000_COMMANDS command, QByteArray& payload);

/// The CRC of `byteArray[1..EndPosition]`. With `Insert_into_Array` it is stored behind them and `EndPosition`
/// moves on to the place of the end byte. Throws `Failure` when the array is too short.
int Generate_CRC(QByteArray& byteArray, int& EndPosition, bool Insert_into_Array);

/// Looks for a frame at the first start byte and removes a complete one from `received`. The status is
/// `FT_TIMEOUT` while there is none, and `FT_RECEIVED_BAD_CRC` for a damaged one.
Reply take_frame(QByteArray& received);

/// The code of a failed exchange or of the logger's refusal; `FT_OK` for every other reply.
FT_ERRORS Get_Device_Error(const Reply& reply);

} // namespace zento::vt9000
