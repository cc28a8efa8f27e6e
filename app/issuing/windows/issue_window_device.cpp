/*
 * Connects the tag issue window to the reader and to the logger's family. cmdUpdate_Data_Click()
 * reads through the family that belongs to the reader, and read_logger() passes the logger found
 * to fill(). From then on the overrides work through family_, which fill() looked up by logger
 * type. That pointer can be null, and each use has a way to go on without it.
 */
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
#include "app/issuing/windows/tag_issue_family.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/reading/reader_port.h"
#include "app/reading/windows/exchange_problems.h"
#include "app/reading/windows/read_command.h"
#include "app/store/windows/save_command.h"

namespace zento {
namespace {

void report_failed_read(const TAG_COMMAND_STATUS& read)
{
    // Goes by the reader and not by the logger, since a failed read may not have told which logger
    // is there.
    if (const TagIssueFamily* family = tag_issue_family_of_reader(Software_Settings.reader_type))
        family->tell_failed_read(read);
    else if (read.code != no_comms_from_logger)
        show_warning(read.error_text);
}

} // namespace

UnsavedReadings frmIssue_Tag::unsaved_readings() const
{
    // The qualifier is needed because the member function hides the free function of the same
    // name.
    return file_logger_ ? zento::unsaved_readings(held_, *file_logger_) : UnsavedReadings{};
}

bool frmIssue_Tag::download_for_save()
{
    return family_ ? family_->download_for_save() : Download_Tag_Without_Graph();
}

std::optional<QString> frmIssue_Tag::passcode_key() const
{
    return family_ ? family_->passcode_key() : std::nullopt;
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

    // A read that was handed on succeeds without filling this window, so it closes with no
    // message. After the unload, the code uses the local result and a free function, not the
    // window.
    if (!is_filled())
        unload();
    if (!read.error_text.isEmpty())
        report_failed_read(read);
}

TAG_COMMAND_STATUS frmIssue_Tag::read_logger()
{
    const TagIssueFamily* family = tag_issue_family_of_reader(Software_Settings.reader_type);
    if (!family)
        return TAG_COMMAND_STATUS::failure(resource_text(issue_text::unknown_logger_type));
    CommandResult<TagIssueFamily::Found> found = family->read();
    if (!found)
        return found.status;
    if (!found->handed_on) {
        // unsaved_readings() later compares these two, so both are in place before fill() shows
        // the window.
        held_ = found->held;
        file_logger_ = std::move(found->file_logger);
        fill(found->logger);
    }
    return TAG_COMMAND_STATUS::success();
}

void frmIssue_Tag::issue(const Mission& mission, IssueProgress& progress)
{
    if (family_)
        family_->issue(logger_, mission, progress);
    else
        show_warning(two_paragraphs(issue_text::unknown_logger_type, issue_text::issue_aborted));
    // The report is taken whether or not a family ran the sequence.
    tell_exchange_problems(progress.take_report());
}

} // namespace zento
