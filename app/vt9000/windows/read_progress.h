#pragma once

#include "platform/clock.h"

#include <QString>

#include <optional>

namespace zento {

/// When the running log dump began, by the clock's elapsed time. Nothing while the configuration is read.
inline std::optional<Clock::Duration> Download_Start_Time;

/// Shows how far a read has come, in the explorer and in the loading window, which it loads.
void Show_VT9000_Progress(int Max, int Min, int Value);

/// Replaces the text above both progress bars.
void show_read_stage(const QString& text);

/// The time still needed at the pace of the units moved so far; nothing before the first has been moved.
std::optional<Clock::Duration> remaining_time(int Max, int Min, int Value, Clock::Duration elapsed);

} // namespace zento
