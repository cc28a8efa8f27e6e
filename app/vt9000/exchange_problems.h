#pragma once

#include "app/core/exchange_report.h"
#include "controls/vt9000/errors.h"

namespace zento {

/// A failed exchange with a USB logger, in the user's words, with its code and the control's own `reason` for the log.
ExchangeReport::Problem vt9000_problem(vt9000::FT_ERRORS status, const QString& reason = {});

} // namespace zento
