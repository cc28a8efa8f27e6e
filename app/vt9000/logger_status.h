#pragma once

#include "controls/vt9000/records.h"
#include "platform/device_status.h"

namespace zento {

namespace vt9000 {
class ctlVT9000;
}

/// What a logger is doing, as the explorer tells it.
struct Vt9000Activity {
    vt9000::THIS_LOG state;
    vt9000::LOG_PARAMETERS_MK2 parameters;
    vt9000::ALARM_STATUS alarms;

    bool has_alarm() const;
    /// It has been issued with a delayed start that has not come yet.
    bool waits_for_start() const;
    QString status_text() const;
    QString readings_text() const;

    /// The readings of its log, which a download brings and an issue erases.
    qint64 kept_readings() const;
    bool can_download() const;
    bool has_manifest() const;
    bool has_live_values() const;
};

/// One row of the explorer.
struct Vt9000Listing {
    QString identity;
    Vt9000Activity activity;
    vt9000::VT9000_SYS_INFORMATION system;
    vt9000::UNIVERSAL_CALIBRATION calibration;
};

/// Both stop at the first command that fails.
DeviceStatus read_listing(vt9000::ctlVT9000& control, const QString& serial, Vt9000Listing& listing);
DeviceStatus read_activity(vt9000::ctlVT9000& control, const QString& serial, Vt9000Activity& activity);

/// Whether a logger in this state, whose first reading falls at `first_reading`, is waiting for its delayed start.
bool waits_for_delayed_start(vt9000::VT9000_SYSTEM_STATES state, DayNumber first_reading, DayNumber now);

/// In rising order of urgency.
enum class CalibrationState { Valid, DueSoon, Overdue };

DayNumber calibration_due_date(DayNumber calibrated, int interval_months);

/// A calibration is due soon in its last month. With an interval of 0 it stays valid.
CalibrationState calibration_state(DayNumber calibrated, int interval_months, DayNumber now);

} // namespace zento
