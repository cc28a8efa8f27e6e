#pragma once

#include "platform/device_status.h"

namespace zento {

/// How an operation with a logger ended, for the window that started it to tell. Every operation of reading and
/// issuing returns its status: none is left behind for another to find.
using TAG_COMMAND_STATUS = DeviceStatus;

} // namespace zento
