/*
 * Puts the questions that stand between the user and the loss of data, when a graph closes or a
 * logger is issued. Each function turns the answer into a decision for its caller, and
 * may_close_download also runs the save that the user asks for.
 */
#include "app/store/windows/unsaved_download.h"

#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/shown_download.h"
#include "app/store/stored_readings.h"
#include "app/store/windows/annotations_command.h"
#include "app/store/windows/save_command.h"

namespace zento {
namespace {

constexpr int unsaved_text = 641;
constexpr int save_now_text = 642;

} // namespace

bool may_close_download(ShownDownload& download)
{
    if (!download.data_in_file && !download.data_saved) {
        const Answer answer = show_message(resource_text(unsaved_text) + "\n\n" + resource_text(save_now_text),
                                           Icon::Question, Buttons::YesNoCancel);
        // Yes is not enough by itself: if the save fails or is called off, the result is false and
        // the graph stays open.
        return answer == Answer::No || (answer == Answer::Yes && Save_Tag_File_Command(download));
    }
    // Edits count only where they can be stored, so without a logger or permission to annotate the
    // graph closes unasked.
    if (!download.annotations_edited || !download.annotations_allowed || !download.logger())
        return true;
    const Answer answer =
        show_message(language_text("GRAPH_COMMENTS", "SAVE_CHANGES_NOW"), Icon::Question, Buttons::YesNoCancel);
    return answer == Answer::No || (answer == Answer::Yes && Save_Annotations_Command(download));
}

BeforeIssue ask_about_unsaved_readings(const UnsavedReadings& unsaved)
{
    const QString question = unsaved_readings_question(unsaved);
    if (!unsaved.can_be_saved())
        return ask_yes_no(question, Icon::Warning) ? BeforeIssue::Erase : BeforeIssue::Cancel;
    switch (show_message(question, Icon::Warning, Buttons::YesNoCancel)) {
    case Answer::Yes:
        return BeforeIssue::SaveFirst;
    case Answer::No:
        return BeforeIssue::Erase;
    // Any answer but a clear Yes or No cancels, so readings are not given up by default.
    default:
        return BeforeIssue::Cancel;
    }
}

} // namespace zento
