#pragma once

#include "platform/clock.h"

#include <QString>

#include <optional>

namespace zento {

/// Held by a read for as long as it dumps the log, so that the progress texts give the time taken and the time to come;
/// without one they speak of reading the configuration.
class LogDumpTiming {
public:
    LogDumpTiming();
    ~LogDumpTiming();
    LogDumpTiming(const LogDumpTiming&) = delete;
    LogDumpTiming& operator=(const LogDumpTiming&) = delete;
};

/// Shows how far a read has come, in the explorer and in the loading window, which it loads.
void Show_VT9000_Progress(int Max, int Min, int Value);

/// Replaces the text above both progress bars.
void show_read_stage(const QString& text);

/// The time still needed at the pace of the units moved so far; nothing before the first has been moved.
std::optional<Clock::Duration> remaining_time(int Max, int Min, int Value, Clock::Duration elapsed);

} // namespace zento
