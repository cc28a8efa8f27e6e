#pragma once

#include "app/loggers/device_collection.h"
#include "app/loggers/vt9000_logger.h"
#include "controls/vt9000/channel_setup.h"
#include "controls/vt9000/records.h"
#include "platform/device_status.h"

#include <functional>

namespace zento {

namespace vt9000 {
class ctlVT9000;
}

/// Everything that one read of a VT9000 brings back, in the control's own records.
struct Vt9000Records {
    QString serial;
    QString identity = "ERROR";
    QString version = "ERROR";
    vt9000::CHANNEL_SETUP setup;
    vt9000::LOG_PARAMETERS_MK2 parameters;
    vt9000::ALARM_STATUS alarms;
    vt9000::THIS_LOG state;
    vt9000::VT9000_SYS_INFORMATION system;
    vt9000::USER_CALIBRATION user_calibration;
    vt9000::UNIVERSAL_CALIBRATION factory_calibration;
    QString user_manifest;
    QString owner_manifest;

    // Filled by a download only.
    vt9000::VT9000_LOGS logs;
    vt9000::DUMP_DATA_INFORMATION dump;
};

/// Reads all but the log of the logger `records.serial`, up to the first command that fails.
DeviceStatus read_configuration(vt9000::ctlVT9000& control, Vt9000Records& records,
                                const std::function<void(int percent)>& progress);

/// The logger object, with its graph settings but without horizontal lines. A logger that has never been issued
/// carries no valid set-up and gets defaults in its place.
VT9000_Class make_logger(const Vt9000Records& records, DayNumber now);

/// The downloaded log, dated and in the units of the logger's channels. Raises a Failure when an enabled channel
/// lacks readings.
DEVICE_READINGS make_readings(const Vt9000Records& records, const VT9000_Class& logger);

} // namespace zento
