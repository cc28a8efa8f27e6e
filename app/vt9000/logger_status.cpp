/*
 * Turns a logger's raw records into what the explorer shows of its state, readings, alarms and
 * calibration. The read functions fill the records command by command; the member functions then
 * work on them alone, apart from a look at the clock for a delayed start. The texts and the
 * download checks take their count of readings from one shared helper, so a change there shows in
 * both.
 */
#include "app/vt9000/logger_status.h"

#include "app/core/texts.h"
#include "controls/vt9000/ctl_vt9000.h"
#include "platform/clock.h"

#include <algorithm>

namespace zento {
namespace {

using namespace vt9000;

constexpr qint64 smallest_listed_size = 600;

QString text(const char* key)
{
    return language_text("USB_MAP_FORM", key);
}

/// In these states the counters are those of an earlier mission, or of none.
bool is_without_log(const Vt9000Activity& logger)
{
    const VT9000_SYSTEM_STATES state = logger.state.System_State;
    return state == sNEW || state == sNAP || state == sCALIBRATE;
}

bool has_stopped_full(const Vt9000Activity& logger)
{
    return !logger.parameters.FIFO_MEMORY && logger.state.LOGGERFULL;
}

// A stored size of 7999 gives 8000 for a logging logger. Whatever is stored, the result is at
// least 600.
qint64 log_size(const Vt9000Activity& logger)
{
    // The logger counts the log size from zero.
    return std::max(qint64{logger.parameters.LOG_SIZE_IN_READINGS} + (is_without_log(logger) ? 0 : 1),
                    smallest_listed_size);
}

qint64 reading_count(const Vt9000Activity& logger)
{
    if (is_without_log(logger))
        return 0;
    const THIS_LOG& state = logger.state;
    // A wrapping log gives its running count, which can exceed the log size; a log that stops when
    // full is capped at MaxReadings.
    return logger.parameters.FIFO_MEMORY ? state.Readings : std::min(state.Readings, state.MaxReadings);
}

} // namespace

bool Vt9000Activity::has_alarm() const
{
    return std::ranges::count(alarms.status, aSET) > 0;
}

bool Vt9000Activity::waits_for_start() const
{
    return waits_for_delayed_start(state.System_State, state.STARTTIME, the_clock().now()) && state.Readings == 0;
}

QString Vt9000Activity::status_text() const
{
    // Indexed by the value of System_State, so the order must follow that of the enumeration. A
    // value past the end reads as unknown instead of overrunning the array.
    static constexpr std::array keys{"Nap", "Logging", "Monitor", "Calibrate", "Trigger", "Full", "New"};
    if (waits_for_start())
        return text("WAITING");
    const std::size_t index = state.System_State;
    const QString name = index < keys.size() ? text(keys[index]) : text("UNKNOWN");
    return has_stopped_full(*this) ? name + " [" + text("FULL") + ']' : name;
}

QString Vt9000Activity::readings_text() const
{
    const qint64 count = reading_count(*this);
    const qint64 size = log_size(*this);
    if (has_stopped_full(*this))
        return QString::number(std::min(count, size)) + " [" + text("FULL") + ']';
    if (count < size)
        return QString::number(count);
    // With a size of 8000 and a count of 8500 this gives 8000, then in brackets the word for
    // wrapped and 8500.
    return QString::number(size) + " [" + text("WRAPPED") + ' ' + QString::number(count) + " ]";
}

qint64 Vt9000Activity::kept_readings() const
{
    const VT9000_SYSTEM_STATES now = state.System_State;
    // A monitoring logger counts as holding a log only if its memory does not wrap.
    const bool keeps_log = now == sLOGGING || now == sFULL || (now == sMONITOR && !parameters.FIFO_MEMORY);
    return keeps_log ? reading_count(*this) : 0;
}

bool Vt9000Activity::can_download() const
{
    return kept_readings() > 1;
}

bool Vt9000Activity::has_manifest() const
{
    return can_download() || (state.System_State == sLOGGING && reading_count(*this) >= 0);
}

bool Vt9000Activity::has_live_values() const
{
    return state.System_State != sNAP && state.System_State != sFULL && state.System_State != sNEW;
}

// After a failure the fields of the commands that were not reached are left as they were.
DeviceStatus read_listing(ctlVT9000& control, const QString& serial, Vt9000Listing& listing)
{
    if (DeviceStatus status = control.Get_Device_ID_as_string(serial, listing.identity); !status)
        return status;
    if (DeviceStatus status = read_activity(control, serial, listing.activity); !status)
        return status;
    if (DeviceStatus status = control.Command_READ_SYS_INFO(serial, listing.system); !status)
        return status;
    return control.Command_READ_UNIVERSAL_CAL(serial, listing.calibration);
}

DeviceStatus read_activity(ctlVT9000& control, const QString& serial, Vt9000Activity& activity)
{
    if (DeviceStatus status = control.Command_READ_THIS_LOG_INFO(serial, activity.state); !status)
        return status;
    if (DeviceStatus status = control.Command_READ_LOG_PARAMETERS(serial, activity.parameters); !status)
        return status;
    return control.Command_READ_ALARM_STATUS(serial, activity.alarms);
}

bool waits_for_delayed_start(vt9000::VT9000_SYSTEM_STATES state, DayNumber first_reading, DayNumber now)
{
    // A logger with a delayed start counts as logging from its issue, and takes its first reading at the start.
    return state == sLOGGING && first_reading > now;
}

// The time of day is carried over. 31 January plus one month gives the last day of February, since
// addMonths keeps within the month.
DayNumber calibration_due_date(DayNumber calibrated, int interval_months)
{
    return day_number(date_of(calibrated).addMonths(interval_months), time_of(calibrated));
}

CalibrationState calibration_state(DayNumber calibrated, int interval_months, DayNumber now)
{
    // Without this test the due date would be the calibration date itself, and any past
    // calibration would count as overdue.
    if (interval_months == 0)
        return CalibrationState::Valid;
    if (calibration_due_date(calibrated, interval_months) < now)
        return CalibrationState::Overdue;
    // With 12 months from 10 March 2023, the state becomes DueSoon after 10 February 2024 and
    // Overdue after 10 March 2024.
    return calibration_due_date(calibrated, interval_months - 1) < now ? CalibrationState::DueSoon
                                                                       : CalibrationState::Valid;
}

} // namespace zento
