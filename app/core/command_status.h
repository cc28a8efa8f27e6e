#pragma once

#include "platform/device_status.h"

namespace zento {

/// How an operation with a logger ended, for the window that started it to tell. Every operation of reading and
/// issuing returns its status: none is left behind for another to find.
using TAG_COMMAND_STATUS = DeviceStatus;

/// The code of a read that had no answer from the logger at all ("No comms from logger."), which the issue window
/// passes over in silence. It is no driver's: their codes are all above it.
constexpr int no_comms_from_logger = -1000;

} // namespace zento
