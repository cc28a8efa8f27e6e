/*
 * Opens a stored download into the shown one and handles the talk with the user about it. A first
 * attempt refuses doubtful data; if the user accepts the doubt, the same record is opened again
 * with accept_doubtful set.
 */
#include "app/store/windows/open_command.h"

#include "app/core/logger_types.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/core/windows/store_progress.h"
#include "app/loggers/shown_download.h"
#include "app/store/open_tag_file.h"
#include "app/store/store_texts.h"

namespace zento {
namespace {

constexpr int tampered_text = 1284;
constexpr int continue_loading_text = 1285;

// The progress object ends on return, before the caller asks or reports anything.
OpenOutcome open_showing_progress(const QString& path, int record_number, bool accept_doubtful = false)
{
    const StoreProgress progress(resource_text(store_text::reading_files));
    return open_stored_download(shown_download(), path, record_number, accept_doubtful);
}

bool user_accepts(const OpenOutcome& outcome)
{
    // This doubt takes two steps, a message and then a question. Any other doubt is put in a
    // single question.
    if (outcome.doubt == OpenOutcome::Doubt::Checksum) {
        show_message(message_text("FILE_CHECKSUM_BAD"),
                     outcome.logger_type == TYPE_VT64TH ? Icon::None : Icon::Warning);
        return ask_yes_no(message_text("OPEN_DAMAGED_FILE"));
    }
    return ask_yes_no(resource_text(store_text::bad_record_checksum) + '\n' + resource_text(tampered_text) + "\n\n" +
                          resource_text(continue_loading_text),
                      Icon::Warning);
}

} // namespace

bool Open_Tag_File(const QString& path, int record_number)
{
    OpenOutcome outcome = open_showing_progress(path, record_number);
    if (outcome.result == OpenOutcome::Result::Doubtful) {
        // Refusal ends here without a further message, since the user has just decided.
        if (!user_accepts(outcome))
            return false;
        outcome = open_showing_progress(path, record_number, true);
    }
    // Notes come from the last attempt and are shown even when the download opened.
    for (const QString& note : outcome.notes)
        show_warning(note);
    if (outcome.result != OpenOutcome::Result::Opened && !outcome.reason.isEmpty())
        show_warning(outcome.reason);
    return outcome.result == OpenOutcome::Result::Opened;
}

} // namespace zento
