#pragma once

#include "app/loggers/logger.h"

#include <QStringList>

namespace zento {

/// The shown channels whose alarm occurred, each as "CH5" or "CH5  (its name)".
QStringList alarmed_channels(const Logger& logger);

} // namespace zento
