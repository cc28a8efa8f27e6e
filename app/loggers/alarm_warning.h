#pragma once

#include "app/loggers/logger.h"

#include <QStringList>

namespace zento {

/// The shown channels whose alarm occurred, each as "CH5" or "CH5  (its name)".
QStringList alarmed_channels(const Logger& logger);

/// Tells the user which channels of the logger on show raised an alarm, if any did and its graph loaded.
void Show_Channel_Alarm_Warning();

} // namespace zento
