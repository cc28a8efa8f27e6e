#pragma once

#include "app/loggers/device_collection.h"

namespace zento::test {

/// 1 January 2024, 08:00.
inline constexpr DayNumber sample_issue_time = 45292 + 8.0 / 24;
inline constexpr int sample_interval_seconds = 60;

struct SampleDownload {
    std::unique_ptr<Logger> logger;
    DEVICE_READINGS readings;
};

/// A download as it comes from a logger of any multi-channel type (11 to 13, 18 to 23), a reading a minute.
///
/// Temperatures swing between 2 and 8 °C. Type 19 adds humidity, dew point and absolute humidity. The VT9000 logs
/// temperature (1), humidity (2), a 4-20 mA input scaled to 0-10 bar (5), an RTD in ohms (6) and counts (9).
SampleDownload sample_download(int logger_type, int readings = 60, DayNumber issued = sample_issue_time);

/// Appends such a download to `Device_Collection` and `Device_Readings`.
Logger& add_sample_logger(int logger_type, int readings = 60, DayNumber issued = sample_issue_time);

/// Fills the legacy tag of the download on show as the download of a legacy tag (1 to 10, 14 to 17) would.
void load_sample_tag(int logger_type, int readings = 60, DayNumber started = sample_issue_time);

/// No logger, readings or legacy tag are in memory when it is made, nor when it goes.
class NoLoggersInMemory {
public:
    NoLoggersInMemory();
    ~NoLoggersInMemory();
    Q_DISABLE_COPY_MOVE(NoLoggersInMemory)
};

} // namespace zento::test
