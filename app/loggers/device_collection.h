#pragma once

#include "app/loggers/logger.h"

#include <array>
#include <memory>
#include <vector>

namespace zento {

inline constexpr int max_channels = 9;

/// The samples of one logger, on their way from a download or a file into a chart.
struct DEVICE_READINGS {
    std::vector<DayNumber> reading_dates;
    /// Channel n is element n - 1; a channel that was not read is empty. Temperatures are in degrees Celsius.
    std::array<std::vector<float>, max_channels> channel_values;
    QString serial_no;
};

/// The loggers on hand. The first is the one that is graphed.
extern std::vector<std::unique_ptr<Logger>> Device_Collection;

/// Element k belongs to `Device_Collection[k]`. It is never without an element, and is emptied once a chart holds
/// the samples.
extern std::vector<DEVICE_READINGS> Device_Readings;

/// Cleared by whoever shows a graph window, and set by the window when it could not be built.
extern bool Graph_Load_Failed;

/// The first logger of `Device_Collection`, or null.
Logger* shown_logger();

/// The first logger of `Device_Collection` when it is of this family, or null.
template <typename Family>
Family* shown_logger_as()
{
    return dynamic_cast<Family*>(shown_logger());
}

/// Appends a logger together with its readings.
Logger& add_logger(std::unique_ptr<Logger> logger, DEVICE_READINGS readings = {});

/// Leaves `Device_Readings` with one empty element.
void clear_device_readings();

/// Empties `Device_Collection` and `Device_Readings`.
void clear_loggers();

/// Before a read: drops whatever download is in memory, so that the next one counts as unsaved.
void forget_shown_data();

} // namespace zento
