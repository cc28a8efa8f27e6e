/*
 * Writes the annotations of the download on show back into its file and reports the result.
 * Comments and title go first, then the horizontal lines if the logger supports them, and both
 * must succeed.
 */
#include "app/store/windows/annotations_command.h"

#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/core/windows/store_progress.h"
#include "app/loggers/shown_download.h"
#include "app/store/annotations.h"
#include "app/store/windows/store_messages.h"

namespace zento {
namespace {

constexpr int storing_changes_text = 1892;

} // namespace

bool Save_Annotations_Command(ShownDownload& download)
{
    Logger* logger = download.logger();
    if (!logger)
        return false;
    const QString path = download.opened_file_path;
    StoreOutcome outcome;
    {
        // Lives only in this block, so it has ended before any message is shown.
        const StoreProgress progress(resource_text(storing_changes_text));
        outcome = Save_Comments_Only(path, *logger, download.graph_title);
        // Skipped after a failure, so the first error is the one reported; otherwise this result
        // replaces the earlier one.
        if (outcome.done() && logger->dB_Supports_Horizontal_Lines)
            outcome = Save_Horizontal_Lines_Only(path, *logger);
    }
    if (outcome.done()) {
        download.note_stored();
        tell_saved(language_text("GRAPH_COMMENTS", "SAVE_COMPLETE"));
        return true;
    }

    tell_update_outcome(outcome, message_text("SAVE_ERROR"));
    // May be null, when the failure involved no such file.
    const FileFate* set_aside = outcome.set_aside();
    if (set_aside && set_aside->kind == FileFate::Kind::SetAside) {
        // Its file is gone from the folder, so the download is saved whole the next time.
        download.data_in_file = false;
        download.data_saved = false;
    }
    return false;
}

} // namespace zento
