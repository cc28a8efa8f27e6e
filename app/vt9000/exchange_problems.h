#pragma once

#include "app/core/exchange_report.h"
#include "platform/device_status.h"

namespace zento {

/// A failed exchange with a USB logger, in the user's words, with its code and the control's own reason for the log.
/// Words that the control gave itself are kept.
ExchangeReport::Problem vt9000_problem(const DeviceStatus& status);

} // namespace zento
