#include "app/core/windows/log_commands.h"

#include "app/core/log.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/core/windows/text_viewer.h"

namespace zento {

void show_log()
{
    show_text_file(log_file_path(), text_viewer_missing_text() + "\n\n" + message_text("FILE_NAME") + log_file_path());
}

void clear_log()
{
    if (!ask_yes_no(message_text("CLEAR_LOG")))
        return;
    reset_log();
    Append_Log_Line("Log File Created");
}

} // namespace zento
