#pragma once

#include "app/loggers/logger_family.h"

namespace zento {

/// The one list of the logger families. Made on first use and never changed.
const LoggerFamilies& logger_families();

} // namespace zento
