#include "app/issuing/windows/issue_window.h"

#include "app/core/device_busy.h"
#include "app/core/log.h"
#include "app/core/logger_types.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/issuing/issue_progress.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/issuing/onewire_issue.h"
#include "app/issuing/windows/tag_issue_family.h"
#include "app/loggers/device_collection.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/tag_loggers.h"
#include "app/reading/onewire_port.h"
#include "app/reading/reader_port.h"
#include "app/reading/windows/exchange_problems.h"
#include "app/reading/windows/onewire_failure.h"
#include "app/reading/windows/onewire_read.h"
#include "app/reading/windows/read_command.h"
#include "app/store/windows/save_command.h"

namespace zento {
namespace {

void report_failed_read(const TAG_COMMAND_STATUS& status)
{
    if (is_onewire_type(Software_Settings.reader_type))
        show_1wire_failure(status.error_text);
    else if (const TagIssueFamily* family = tag_issue_family_of_reader(Software_Settings.reader_type))
        family->tell_failed_read(status);
    else
        show_warning(status.error_text);
}

void report_1wire_issue(bool issued, IssueProgress& progress)
{
    if (!issued)
        return show_warning(resource_text(issue_text::issue_failed));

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
    if (status.mission_stamp == 0 || status.readings_taken < 1)
        return {};
    const double interval = double(status.mission.SampleRate) / seconds_per_day;
    return {.count = std::min(status.readings_taken, status.log_capacity),
            .last = status.mission_stamp + (status.readings_taken - 1) * interval,
            .interval_days = interval,
            .logging = status.mission_runs,
            .capacity = status.log_capacity,
            .wraps = status.mission.Rollover};
}

} // namespace

UnsavedReadings frmIssue_Tag::unsaved_readings() const
{
    return file_logger_ ? zento::unsaved_readings(held_, *file_logger_) : UnsavedReadings{};
}

bool frmIssue_Tag::save_readings()
{
    return Download_Tag_Without_Graph() && Save_Tag_File_Command(shown_download());
}

std::optional<QString> frmIssue_Tag::passcode_key() const
{
    if (is_onewire_type(type()))
        return std::nullopt;
    const TagIssueFamily* family = tag_issue_family_of(type());
    return family ? family->passcode_key() : std::nullopt;
}

void frmIssue_Tag::on_load()
{
    IssueWindow::on_load();
    if (const TagIssueFamily* family = tag_issue_family_of_reader(Software_Settings.reader_type))
        family->forget_read();
    Append_Log_Line("Issue Tag Form Loaded");
    Reader_Power_On();
}

void frmIssue_Tag::cmdUpdate_Data_Click()
{
    TAG_COMMAND_STATUS read;
    run_guarded(
        [this, &read] {
            const DeviceBusy busy;
            read = read_logger();
            Reader_Power_Off();
        },
        Icon::Error);
    unload_form("frmRead_Tag");

    if (!is_filled())
        unload();
    if (!read.error_text.isEmpty())
        report_failed_read(read);
}

TAG_COMMAND_STATUS frmIssue_Tag::read_logger()
{
    if (is_onewire_type(Software_Settings.reader_type)) {
        const CommandResult<ButtonSnapshot> button = Read_iButton_Logger(ButtonReadMode::Settings);
        if (!button)
            return button.status;
        held_ = held_readings(button->status);
        if (const auto* logger = shown_logger_as<iButton_Class>())
            file_logger_ = std::make_unique<iButton_Class>(*logger);
        fill(describe_button(*button));
        return TAG_COMMAND_STATUS::success();
    }

    const TagIssueFamily* family = tag_issue_family_of_reader(Software_Settings.reader_type);
    if (!family)
        return TAG_COMMAND_STATUS::failure(resource_text(issue_text::unknown_logger_type));
    CommandResult<TagIssueFamily::Found> found = family->read();
    if (!found)
        return found.status;
    if (!found->handed_on) {
        held_ = found->held;
        file_logger_ = std::move(found->file_logger);
        fill(found->logger);
    }
    return TAG_COMMAND_STATUS::success();
}

void frmIssue_Tag::issue(const Mission& mission, IssueProgress& progress)
{
    if (is_onewire_type(type()))
        report_1wire_issue(Issue_iButton_Logger(logger_.serial_no, mission, progress), progress);
    else if (const TagIssueFamily* family = tag_issue_family_of(type()))
        family->issue(mission, progress);
    else
        show_warning(two_paragraphs(issue_text::unknown_logger_type, issue_text::issue_aborted));
    tell_exchange_problems(progress.take_report());
}

} // namespace zento
