#pragma once

#include "app/loggers/device_collection.h"
#include "app/loggers/ibutton_logger.h"
#include "app/output/return_records.h"
#include "controls/onewire/types.h"
#include "platform/device_status.h"

#include <optional>

namespace zento {

namespace onewire {
class VT61T;
}
struct LineDefaults;

/// What was read from a 1-Wire logger.
struct ButtonSnapshot {
    QString serial_number;
    onewire::BUTTON_TYPES type = onewire::UNKNOWN;
    onewire::ButtonStatus status;
    DayNumber manufactured = 0;
    DayNumber calibrated = 0;
    QString owner;
    QStringList manifest;
    UserCalibration calibration;
    onewire::ButtonLog log; ///< Empty until it has been downloaded.

    int reading_count() const { return int(std::max(log.temperature.size(), log.humidity.size())); }
    DayNumber date_of_reading(int index) const
    {
        return add_seconds(log.first_reading, double(index) * status.mission.SampleRate);
    }
};

/// The pages of the logger whose status the control has just read. Nothing when one of them could not be read, with
/// the status of the failed command and the code of its own fault.
CommandResult<ButtonSnapshot> read_button_snapshot(onewire::VT61T& control);

struct ButtonReadings {
    DEVICE_READINGS readings;
    int failed_dew_points = 0; ///< Stored as failed_dew_point; the window tells each.
};

/// A DS1923 has four channels: temperature, humidity, and the dew point and absolute humidity that follow from them.
ButtonReadings button_readings(const ButtonSnapshot& button);

std::unique_ptr<iButton_Class> build_button_logger(const ButtonSnapshot& button, const LineDefaults& lines);

RMA_READ_RECORD return_record_of_read(const ButtonSnapshot& button);

/// The names of the channels whose alarm only the logger's own flag reports: none of their corrected readings goes
/// beyond a limit. The chip compares its uncorrected readings in steps of the limit's code, and the reading that set
/// the flag may since have been overwritten.
QStringList alarms_only_flagged(const iButton_Class& logger, const ButtonSnapshot& button);

} // namespace zento
