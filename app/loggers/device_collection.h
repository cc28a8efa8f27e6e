#pragma once

#include "app/loggers/shown_download.h"

// The names by which most of the program knows the parts of the download on show.
namespace zento {

/// `shown_download().loggers`
extern std::vector<std::unique_ptr<Logger>>& Device_Collection;

/// `shown_download().readings`
extern std::vector<DEVICE_READINGS>& Device_Readings;

/// `shown_download().load_failed`
extern bool& Graph_Load_Failed;

/// The first logger of `Device_Collection`, or null.
inline Logger* shown_logger()
{
    return shown_download().logger();
}

/// The first logger of `Device_Collection` when it is of this family, or null.
template <typename Family>
Family* shown_logger_as()
{
    return shown_download().logger_as<Family>();
}

/// Appends a logger together with its readings.
inline Logger& add_logger(std::unique_ptr<Logger> logger, DEVICE_READINGS readings = {})
{
    return shown_download().add(std::move(logger), std::move(readings));
}

/// Leaves `Device_Readings` with one empty element.
inline void clear_device_readings()
{
    shown_download().clear_readings();
}

/// Empties `Device_Collection` and `Device_Readings`.
inline void clear_loggers()
{
    shown_download().clear();
}

/// Before a read: drops whatever download is in memory and its title, so that the next one counts as unsaved.
inline void forget_shown_data()
{
    shown_download().forget();
}

} // namespace zento
