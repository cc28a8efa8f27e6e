#pragma once

#include "app/loggers/logger.h"

#include <QStringList>

#include <span>

namespace zento {

/// The shown channels whose alarm occurred, each as "CH5" or "CH5  (its name)".
QStringList alarmed_channels(const Logger& logger);

/// Any of the readings goes beyond one of the channel's limits.
bool crosses_a_limit(const Graph_Information& channel, std::span<const float> readings);

/// The channel's alarm occurred, yet none of its readings goes beyond a limit: only the logger's own flag reports it.
/// A 1-Wire logger compares its uncorrected readings, in steps of a limit's code, so a reading within a step of the
/// limit can set its flag, and so can one that has since been overwritten.
bool alarm_only_flagged(const Graph_Information& channel, std::span<const float> readings);

} // namespace zento
