/*
 * Lets the tag issue window read, describe and issue 1-Wire loggers. A read goes through the read
 * window, then yields the readings the logger still holds, a copy of the shown logger and a
 * description of it. An issue writes the mission first and then words its outcome from the status
 * that the shared 1-Wire control holds. The remaining methods answer from the logger type and the
 * mission alone.
 */
#include "app/onewire/windows/onewire_issue_family.h"

#include "app/core/logger_types.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/issuing/family.h"
#include "app/issuing/issue_progress.h"
#include "app/issuing/issue_texts.h"
#include "app/loggers/device_collection.h"
#include "app/loggers/ibutton_logger.h"
#include "app/onewire/onewire_issue.h"
#include "app/onewire/onewire_port.h"
#include "app/onewire/onewire_rules.h"
#include "app/onewire/windows/onewire_failure.h"
#include "app/onewire/windows/onewire_read.h"
#include "app/reading/windows/read_command.h"

namespace zento {
namespace {

void report_issue(const DeviceStatus& issued, IssueProgress& progress)
{
    // A failed issue ends here: the exact error goes to the progress, the general message to the
    // user, and complete() is not reached.
    if (!issued) {
        progress.fail(issued.error_text);
        return show_warning(resource_text(issue_text::issue_failed));
    }
    progress.print(resource_text(issue_text::initialising_memory));

    // A delayed start counts down, and a start on alarm waits for it, with the clock running in both cases.
    const onewire::ButtonStatus& status = onewire_control().status();
    const bool logging = status.mission_runs && status.mission.Delay == 0 && !status.waits_for_alarm;
    const QString outcome = resource_text(logging ? issue_text::issued_and_logging : issue_text::issued_and_sleeping);
    progress.complete();
    progress.print(outcome + u' ');
    show_information(outcome);
}

/// What a download would bring: a log that has wrapped round keeps its last readings.
HeldReadings held_readings(const onewire::ButtonStatus& status)
{
    // Returning early also keeps readings_taken - 1 below from going negative.
    if (status.mission_stamp == 0 || status.readings_taken < 1)
        return {};
    // SampleRate is in seconds and the mission stamp in days, so 900 seconds become 900 / 86400,
    // about 0.0104 days.
    const double interval = double(status.mission.SampleRate) / seconds_per_day;
    // The count is capped, but the last date follows from all readings taken. With 3000 taken and
    // room for 2048, count is 2048 and last lies 2999 intervals after the mission stamp.
    return {.count = std::min(status.readings_taken, status.log_capacity),
            .last = status.mission_stamp + (status.readings_taken - 1) * interval,
            .interval_days = interval,
            .logging = status.mission_runs,
            .capacity = status.log_capacity,
            .wraps = status.mission.Rollover};
}

} // namespace

bool OneWireIssueFamily::owns_reader(int reader_type) const
{
    return is_onewire_type(reader_type);
}

bool OneWireIssueFamily::owns(int logger_type) const
{
    return is_onewire_type(logger_type);
}

CommandResult<TagIssueFamily::Found> OneWireIssueFamily::read() const
{
    const CommandResult<ButtonSnapshot> button = Read_iButton_Logger(ButtonReadMode::Settings);
    if (!button)
        return button.status;
    Found found;
    found.held = held_readings(button->status);
    // The successful read has just replaced the shown download. The copy gives the result a logger
    // of its own, apart from the one on show.
    if (const auto* logger = shown_logger_as<iButton_Class>())
        found.file_logger = std::make_unique<iButton_Class>(*logger);
    found.logger = describe_button(*button);
    return found;
}

void OneWireIssueFamily::tell_failed_read(const DeviceStatus& status) const
{
    show_1wire_failure(status.error_text);
}

std::optional<QString> OneWireIssueFamily::passcode_key() const
{
    return std::nullopt;
}

bool OneWireIssueFamily::download_for_save() const
{
    return Download_Tag_Without_Graph();
}

void OneWireIssueFamily::issue(const LoggerOnReader& logger, const Mission& mission, IssueProgress& progress) const
{
    // The issue runs while the arguments are evaluated, so report_issue() looks at the control's
    // status only afterwards.
    report_issue(Issue_iButton_Logger(logger.serial_no, mission, progress), progress);
}

TagIssueFamily::Offers OneWireIssueFamily::offers(int logger_type) const
{
    return {.calibration = true,
            .humidity = logger_type == TYPE_VT64TH,
            .wrap_when_full = true,
            .high_resolution = is_later_onewire_type(logger_type)};
}

std::optional<int> OneWireIssueFamily::log_size(const Mission& mission) const
{
    // The memory holds a number of bytes, of which a reading at the finer resolution takes two, on each channel.
    const int type = mission.logger_type;
    // Each factor doubles only if the mission asks for the feature and the type has it. With both
    // at 2, a log_size of 8192 leaves 8192 / (2 * 2) = 2048 readings on each channel.
    const int bytes_per_value = mission.high_resolution && is_later_onewire_type(type) ? 2 : 1;
    const int channels = mission.humidity_enabled && type == TYPE_VT64TH ? 2 : 1;
    return family_of(type).log_size / (bytes_per_value * channels);
}

std::function<float(const QString&)> OneWireIssueFamily::set_point_rounding() const
{
    return &onewire::VT61T::Convert_to_Half_DegC_Resolution;
}

} // namespace zento
