#pragma once

#include "app/loggers/logger_family.h"

namespace zento {

/// The one list of the logger families. Made on first use and never changed.
const LoggerFamilies& logger_families();

/// Hands the read and issue commands what they do with the families that share a reader. Called by the start-up.
void install_family_commands();

} // namespace zento
