/*
 * Carries out one save of the download on show, from locking the menu items to noting that the
 * download is stored. Save_Tag_File_Command chooses a path by whether the download has a logger:
 * save_graph stores its samples, save_legacy_tag may first question the user and then stores the
 * tag. Both run the store function under a progress display, pass the outcome to tell_save_outcome
 * and return whether it was done. That result alone decides whether the download is told that it
 * is stored.
 */
#include "app/store/windows/save_command.h"

#include "app/core/common_texts.h"
#include "app/core/log.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/core/windows/store_progress.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/store/legacy_file.h"
#include "app/store/multi_file.h"
#include "app/store/windows/store_messages.h"

#include <QAction>

#include <span>
#include <utility>

namespace zento {
namespace {

constexpr int high_security_warning_text = 1124;
constexpr int continue_text = 1125;
constexpr int descriptor_question_text = 1577;
constexpr int descriptor_purpose_text = 1578;
constexpr int descriptor_prompt_text = 1579;
constexpr int saving_text = 1891;

using enum MenuItem;

/// These stay disabled afterwards, as they are for as long as a graph is on show.
constexpr MenuItem other_work[] = {ButtonOpen,       ButtonRead,  ButtonIssue,  ButtonNetwork,
                                   mnuOpen_Tag_File, mnuRead_Tag, mnuIssue_Tag, mnuVT9000_MAP};
// Unlike other_work, these come back on after each attempt, saved or not, so that the user can try
// again.
constexpr MenuItem locked_while_saving[] = {ButtonSave,      ButtonConfiguration, mnuSave_Graph_File,
                                            mnu_Export_File, mnuConfig,           mnuClose_Tag_Graph};

void set_enabled(std::span<const MenuItem> items, bool enabled)
{
    for (const MenuItem item : items)
        shell().action(item).setEnabled(enabled);
}

bool save_graph(ShownDownload& download)
{
    // The lambda ends the life of the progress object before the outcome is told, so the message
    // never appears while it still exists.
    const SaveOutcome outcome = [&] {
        const StoreProgress progress(resource_text(saving_text));
        return Save_Multi_dB_File(download, *download.logger(), download.samples());
    }();
    tell_save_outcome(outcome);
    if (!outcome.done())
        return false;
    // A save that was not done leaves these flags alone, so may_close_download can still offer to
    // save.
    download.data_in_file = true;
    download.annotations_allowed = true;
    return true;
}

/// A fresh legacy download is offered a log descriptor once, before its first save.
void ask_for_descriptor(ShownDownload& download)
{
    // The flag is cleared before the question, so a refusal or a later failure to save does not
    // bring the question back.
    if (!std::exchange(download.ask_log_descriptor, false))
        return;

    TAG_INFO& tag = download.legacy_tag().Current_Tag_Info;
    // Clearing comes first: No, a missing answer or one of only spaces all leave the title empty.
    tag.graph_title.clear();
    if (!ask_yes_no(resource_text(descriptor_question_text) + "\n\n" + resource_text(descriptor_purpose_text)))
        return;
    const QString suggestion = Get_Branded_Model_Name(current_model_name(tag)) + ' ' +
                               resource_text(common_text::for_company) + ' ' + Software_Settings.company_name.trimmed();
    const QString answer =
        ask_text(resource_text(descriptor_prompt_text), program_title, suggestion).value_or(QString());
    if (!answer.trimmed().isEmpty())
        tag.graph_title = answer;
}

bool save_legacy_tag(ShownDownload& download)
{
    // This comes before ask_for_descriptor, so a user who backs out here keeps the descriptor
    // question for the next attempt.
    if (download.legacy_tag().Current_Tag_Info.tag_security == high_security &&
        !ask_yes_no(resource_text(high_security_warning_text) + "\n\n" + resource_text(continue_text))) {
        show_information(resource_text(common_text::operation_cancelled));
        return false;
    }
    ask_for_descriptor(download);
    const SaveOutcome outcome = [&] {
        const StoreProgress progress(resource_text(saving_text));
        return Save_Legacy_Tag_File(download);
    }();
    tell_save_outcome(outcome);
    return outcome.done();
}

} // namespace

bool Save_Tag_File_Command(ShownDownload& download)
{
    Append_Log_Line("Save File");
    set_enabled(other_work, false);
    set_enabled(locked_while_saving, false);

    // Stays false unless one of the save functions returns true, so a save that breaks off inside
    // run_guarded is not noted as stored.
    bool saved = false;
    run_guarded([&] { saved = download.logger() ? save_graph(download) : save_legacy_tag(download); });
    set_enabled(locked_while_saving, true);

    if (saved)
        download.note_stored();
    return saved;
}

} // namespace zento
