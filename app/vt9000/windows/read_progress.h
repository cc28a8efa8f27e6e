#pragma once

#include "platform/clock.h"

#include <QObject>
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

/// How far the read under way has come, for a window that follows it with a bar of its own (the explorer). The device
/// service holds the one instance, beside the control.
class Vt9000ReadProgress : public QObject {
    Q_OBJECT

signals:
    void advanced(int Max, int Min, int Value);
    void stage_shown(const QString& text);
};

Vt9000ReadProgress& vt9000_read_progress();

/// Shows how far a read has come in the loading window, which it loads, and tells those who follow the read.
void Show_VT9000_Progress(int Max, int Min, int Value);

/// Replaces the text above the progress bars.
void show_read_stage(const QString& text);

/// The time still needed at the pace of the units moved so far; nothing before the first has been moved.
std::optional<Clock::Duration> remaining_time(int Max, int Min, int Value, Clock::Duration elapsed);

} // namespace zento
