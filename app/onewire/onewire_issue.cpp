/*
 * Issues a 1-Wire logger, and describes one that was read as a Mission for the issue window.
 * Issue_iButton_Logger reaches the logger and runs a ButtonIssue, whose steps share the control,
 * the mission and the progress display. Their order matters: what may refuse the issue comes
 * before the old mission is stopped and cleared, and the pages are written before the new one
 * starts. A failed step throws Stopped, which becomes a failed DeviceStatus. In the other
 * direction, describe_button undoes the conversion of alarms into limits.
 */
#include "app/onewire/onewire_issue.h"

#include "app/core/factory_dates.h"
#include "app/core/log.h"
#include "app/core/logger_types.h"
#include "app/core/texts.h"
#include "app/issuing/family.h"
#include "app/issuing/issue_progress.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/onewire/onewire_logger.h"
#include "app/onewire/onewire_pages.h"
#include "app/onewire/onewire_port.h"
#include "platform/clock.h"
#include "platform/numbers.h"

#include <algorithm>

namespace zento {
namespace {

using namespace onewire;

// String-table numbers. As a type of their own they keep a plain number from being passed as the
// failure text of a step.
enum Text {
    no_communication = 1459,
    is_logging = 1460,
    log_stopped = 1461,
    is_not_logging = 1462,
    clear_failed = 1463,
    memory_cleared = 1464,
    parameters_set = 1465,
    start_failed = 1466,
    no_communication_after_start = 1467,
    total_samples = 1468,
    owner_failed = 1472,
    manifest_failed = 1473,
    manifest_set = 1474,
    calibration_sent = 2061,
    looking_for_logger = 2062,
};

constexpr Range humidity_range{0, 100};
// Six steps at most report this share, 84 in all, and five when no mission was running, 70 in all.
constexpr int step_percent = 14;

/// An alarm that is not set lies at the end of the range.
Range temperature_range(int button_type)
{
    if (button_type == DS1922T_F5)
        return {0, 125};
    return button_type == DS1922E_F5 || button_type == DS1922F_F5 ? Range{15, 140} : Range{-40, 85};
}

// Unset alarms take the end of the range, and set points beyond it are pulled back to it. In -40
// to 85, no low alarm and a high one of 100 give -40 and 85, which alarms() later reads as both
// unset.
Range limits(const Alarm& low, const Alarm& high, Range range)
{
    return {std::max(low.set_point.value_or(range.low), range.low),
            std::min(high.set_point.value_or(range.high), range.high)};
}

/// The reverse of limits(). A logger that was never issued has no sensible pair.
std::pair<Alarm, Alarm> alarms(bool enabled, Range held, Range range)
{
    const auto alarm = [&](float level) {
        // A level on the end of the range is what limits() writes for an unset alarm, hence the
        // strict comparisons. Held limits of -40 and 30 in a range of -40 to 85 give no low alarm
        // and a high one at 30. A pair that is equal or reversed gives none.
        const bool is_set = enabled && held.low < held.high && level > range.low && level < range.high;
        return is_set ? Alarm{level, 1} : Alarm{};
    };
    return {alarm(held.low), alarm(held.high)};
}

MissionSettings settings_for(const Mission& mission, int button_type, DayNumber now)
{
    // A DS1921G is given neither the resolution nor the start on alarm, whatever the mission asks.
    const bool later_kind = button_type != DS1921G_F5;
    const Range temperature = limits(mission.low, mission.high, temperature_range(button_type));
    const Range humidity = limits(mission.humidity_low, mission.humidity_high, humidity_range);
    // The delay is in whole minutes: a start 1.5 hours ahead gives 90, and one that is past gives
    // 0. Temperature alarms are enabled even when none is set, as the limits then lie at the ends
    // of the range.
    return {.SampleRate = mission.sample_seconds,
            .Delay = std::max(0, round_to_int((mission.delayed_start.value_or(now) - now) * minutes_per_day)),
            .SampleResolution = later_kind && mission.high_resolution,
            .Rollover = mission.wrap_when_full,
            .AlarmsEnabled = true,
            .StartLoggingOnAlarm = later_kind && mission.start_on_alarm,
            .AlarmLow = temperature.low,
            .AlarmHigh = temperature.high,
            .DS1923HumLogEnabled = button_type == DS1923 && mission.humidity_enabled,
            .HumidityAlarmsEnabled = button_type == DS1923,
            .HumAlarmLow = humidity.low,
            .HumAlarmHigh = humidity.high};
}

/// Programs the logger that the control has found. A step that fails raises the text for the user.
class ButtonIssue {
public:
    // Not a std::exception, so Issue_iButton_Logger catches it separately from unexpected errors.
    struct Stopped {
        QString text;
    };

    ButtonIssue(const QString& serial_number, const Mission& mission, IssueProgress& progress)
        : control_(onewire_control()), serial_number_(serial_number), mission_(mission), progress_(progress)
    {
    }

    void run()
    {
        // Nothing may be written before this check, since the control may have found a logger
        // other than the one that was read into the window.
        require_same_logger();
        Append_Log_Line("Issue: " + serial_number_);
        check_calibration_can_be_written();
        set_owner_once();
        stop_and_clear();
        write_calibration();
        // Before the start, so that a failure is never reported about a logger that is logging.
        Write_Owner_Name_Page(MANIFEST_A, mission_.manifest.value(0), manifest_failed);
        Write_Owner_Name_Page(MANIFEST_B, mission_.manifest.value(1), manifest_failed);
        progress_.step(step_percent, resource_text(manifest_set));
        start();
        // Recorded as soon as the start command has succeeded, so the history has the issue even
        // when the check below fails.
        record_issue();

        // The success of the start command is not taken as proof: the status is read again and
        // must show a mission.
        refresh_status(no_communication_after_start);
        if (!control_.OnGoingMission())
            throw Stopped{resource_text(start_failed)};
    }

private:
    // The user sees only the text of the step, while the adapter's own error goes to
    // record_1wire_error.
    void require(const DeviceStatus& result, Text failure) const
    {
        if (result)
            return;
        record_1wire_error(result);
        throw Stopped{resource_text(failure)};
    }

    void require_same_logger() const
    {
        if (control_.romID() != serial_number_)
            throw Stopped{resource_text(issue_text::other_tag)};
    }

    // The serial number is compared again after the status is read, so that the steps that follow
    // still concern the logger that was asked for.
    void refresh_status(Text failure)
    {
        require(control_.GetStatus(), failure);
        require_same_logger();
    }

    // Only a DS1921G gets repeats: up to three attempts with 25 ms between them, and no pause
    // after the last. The other types get one. The result of the last attempt is returned.
    DeviceStatus persistently(DeviceStatus (VT61T::*command)())
    {
        const int attempts = control_.ButtonType() == DS1921G_F5 ? 3 : 1;
        DeviceStatus result = (control_.*command)();
        for (int attempt = 1; !result && attempt < attempts; ++attempt) {
            the_clock().pause(25ms);
            result = (control_.*command)();
        }
        return result;
    }

    // Serves the two manifest pages as well as the owner's, with the failure text telling them
    // apart.
    void Write_Owner_Name_Page(SRAM_PAGES page, const QString& text, Text failure)
    {
        require(control_.Write_SRAM_Page(VT61T::engineering_password(), page, text_to_sram_page(text)), failure);
    }

    // Needs mission_.new_calibration to be set, as it is dereferenced unchecked. Both callers test
    // it first.
    BUTTON_CAL new_calibration() const
    {
        const UserCalibration& typed = *mission_.new_calibration;
        return {.Temperature_Offset = typed.Temperature_Offset,
                .Temperature_Gain = typed.Temperature_Gain,
                .Humidity_Offset = typed.Humidity_Offset,
                .Humidity_Gain = typed.Humidity_Gain};
    }

    /// A refusal must come while the old mission is still there.
    void check_calibration_can_be_written()
    {
        if (!mission_.new_calibration || new_calibration().changes_nothing())
            return;
        BUTTON_CAL present;
        CalibrationPage found = CalibrationPage::Blank;
        require(control_.read_calibration(present, found), no_communication);
        // Only a Foreign page ends the issue; a blank one is accepted.
        if (found == CalibrationPage::Foreign)
            throw Stopped{language_text("BUTTON_CALIBRATION", "FOREIGN_PAGE")};
    }

    // A page that already holds text is left alone, so the user is asked only while it is empty.
    // This runs before stop_and_clear, so a failure here leaves a running mission going.
    void set_owner_once()
    {
        QByteArray page;
        require(control_.ReadSRAM(OWNER_NAME_BLOCK, page), no_communication);
        if (!SRAM_Bytes_To_Text(page).isEmpty())
            return;

        // When no owner manifest is wanted, not_set_text() is written in place of an answer. An
        // answer is asked for with the page size as its limit.
        const bool wanted = progress_.wants_button_owner_manifest();
        Write_Owner_Name_Page(OWNER_NAME_BLOCK, wanted ? progress_.ask_owner_manifest(page_size) : not_set_text(),
                              owner_failed);
    }

    void stop_and_clear()
    {
        progress_.step(step_percent, resource_text(control_.OnGoingMission() ? is_logging : is_not_logging));
        if (control_.OnGoingMission()) {
            // A failed stop throws before Clear, so the memory of a mission that may still be
            // running is not cleared.
            require(control_.StopMission(), no_communication);
            progress_.step(step_percent, resource_text(log_stopped));
        }
        require(persistently(&VT61T::Clear), clear_failed);
        progress_.step(step_percent, resource_text(memory_cleared));
    }

    void write_calibration()
    {
        if (!mission_.new_calibration)
            return;
        // The old mission is gone by now and the new one not yet started, so a failure here leaves
        // the logger cleared and idle.
        require(control_.Write_Button_Calibration(VT61T::engineering_password(), new_calibration()), no_communication);
        progress_.print(resource_text(calibration_sent));
    }

    void start()
    {
        refresh_status(no_communication);
        // Must be taken before the start, because record_issue stores it as the count without this
        // mission's samples. It is printed for a DS1921G only, but recorded for each type.
        samples_before_start_ = control_.Get_Total_Samples_Since_New();
        if (control_.ButtonType() == DS1921G_F5)
            progress_.print(resource_text(total_samples) + QString::number(samples_before_start_));
        // The Mission command takes no arguments, so its settings must be in next_mission
        // beforehand. The clock is read here, not earlier, so that the time spent on the steps
        // above does not lengthen the delay.
        control_.next_mission = settings_for(mission_, control_.ButtonType(), the_clock().now());
        progress_.step(step_percent, resource_text(parameters_set));
        require(persistently(&VT61T::Mission), start_failed);
    }

    /// The logger has started, so a page that cannot be read is only a gap in its record.
    DayNumber date_page(SRAM_PAGES page)
    {
        QByteArray bytes;
        return control_.ReadSRAM(page, bytes) ? SRAM_Bytes_To_Date(bytes) : 0;
    }

    void record_issue()
    {
        // Taken from what was sent, not from what was asked: a DS1921G is recorded without high
        // resolution even if the mission wanted it.
        const MissionSettings& settings = control_.next_mission;
        // The time of the issue, which for a delayed start comes before the first sample.
        const DayNumber started = the_clock().now();
        Add_RMA_Issue_History({.serial_number = serial_number_,
                               .manufacture_date = date_page(DATE_OF_MANUFACTURE),
                               .calibration_date = date_page(DATE_OF_CALIBRATION),
                               .button_type = control_.ButtonType(),
                               .sample_rate_secs = settings.SampleRate,
                               .memory_mode = settings.Rollover,
                               .resolution = settings.SampleResolution,
                               .issue_time = started,
                               .rh_enabled = settings.DS1923HumLogEnabled,
                               .start_on_alarm = settings.StartLoggingOnAlarm,
                               .samples_since_new = samples_before_start_});
    }

    VT61T& control_;
    // These are references, so the caller's objects must outlive this one. The temporary in
    // Issue_iButton_Logger lasts only for its run().
    const QString& serial_number_;
    const Mission& mission_;
    IssueProgress& progress_;
    int samples_before_start_ = 0;
};

QStringList factory_information(const ButtonSnapshot& button)
{
    // The text is trimmed and one space put back, so the spacing does not depend on the string
    // table.
    return {resource_text(issue_text::manufactured) + factory_date_text(button.manufactured),
            resource_text(issue_text::calibrated) + factory_date_text(button.calibrated),
            resource_text(total_samples).trimmed() + u' ' + QString::number(button.status.readings_since_new)};
}

} // namespace

LoggerOnReader describe_button(const ButtonSnapshot& button)
{
    const MissionSettings& held = button.status.mission;
    Mission mission;
    mission.logger_type = logger_type_of(button.type);
    mission.sample_seconds = held.SampleRate;
    mission.manifest = button.manifest;
    mission.wrap_when_full = held.Rollover;
    mission.high_resolution = held.SampleResolution != 0;
    mission.start_on_alarm = held.StartLoggingOnAlarm;
    // While the oscillator of a DS1923 does not run, humidity counts as enabled whatever the held
    // flag says; once it runs, the flag decides. For other types it is off.
    mission.humidity_enabled = button.type == DS1923 && (held.DS1923HumLogEnabled || !button.status.oscillator_runs);
    std::tie(mission.low, mission.high) =
        alarms(held.AlarmsEnabled, {held.AlarmLow, held.AlarmHigh}, temperature_range(button.type));
    std::tie(mission.humidity_low, mission.humidity_high) =
        alarms(held.HumidityAlarmsEnabled, {held.HumAlarmLow, held.HumAlarmHigh}, humidity_range);

    return {.model = Get_Model_Name(mission.logger_type),
            .serial_no = button.serial_number,
            .factory_information = factory_information(button),
            .owner_manifest = button.owner,
            .calibration = button.calibration,
            .mission = mission};
}

// The logger is not searched for by its serial number: the one on the adapter is reached, and
// ButtonIssue refuses it if the number differs.
DeviceStatus Issue_iButton_Logger(const QString& serial_number, const Mission& mission, IssueProgress& progress)
{
    clear_loggers();
    progress.step(step_percent, resource_text(looking_for_logger));
    DeviceStatus reached = reach_1wire_logger();
    if (!reached)
        return reached;
    try {
        ButtonIssue(serial_number, mission, progress).run();
    } catch (const ButtonIssue::Stopped& stopped) {
        // A failure here may come after the old mission was cleared, so it does not mean that the
        // logger is unchanged.
        return DeviceStatus::failure(stopped.text);
    } catch (const std::exception& unexpected) {
        return DeviceStatus::failure(QString::fromUtf8(unexpected.what()));
    }
    return DeviceStatus::success();
}

} // namespace zento
