#include "app/loggers/device_collection.h"

#include "app/core/settings.h"
#include "app/loggers/legacy_tag.h"

namespace zento {

std::vector<std::unique_ptr<Logger>> Device_Collection;
std::vector<DEVICE_READINGS> Device_Readings(1);
bool Graph_Load_Failed = false;

Logger* shown_logger()
{
    return Device_Collection.empty() ? nullptr : Device_Collection.front().get();
}

Logger& add_logger(std::unique_ptr<Logger> logger, DEVICE_READINGS readings)
{
    readings.serial_no = logger->Serial_No;
    Device_Readings.resize(Device_Collection.size());
    Device_Readings.push_back(std::move(readings));
    return *Device_Collection.emplace_back(std::move(logger));
}

void clear_device_readings()
{
    Device_Readings = std::vector<DEVICE_READINGS>(1);
}

void clear_loggers()
{
    Device_Collection.clear();
    clear_device_readings();
}

void forget_shown_data()
{
    clear_loggers();
    clear_raw_download();
    Software_Settings.data_in_file = false;
    Software_Settings.data_saved = false;
}

} // namespace zento
