/*
 * Lets a download close without a question when it is in a file or already saved, and otherwise
 * asks the user first.
 */
#include "app/store/unsaved_download.h"

#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/store/save_command.h"

namespace zento {

bool may_close_download()
{
    if (Software_Settings.data_in_file || Software_Settings.data_saved)
        return true;
    const Answer answer =
        show_message(resource_text(641) + "\n\n" + resource_text(642), Icon::Question, Buttons::YesNoCancel);
    // Yes closes only if the save succeeds; Cancel or a failed save keeps the download open.
    return answer == Answer::No || (answer == Answer::Yes && Save_Tag_File_Command());
}

} // namespace zento
