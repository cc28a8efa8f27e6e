/*
 * Chooses between a plain warning and a battery hint for a failed 1-Wire read.
 */
#include "app/onewire/windows/onewire_failure.h"

#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/onewire/onewire_port.h"

namespace zento {

void show_1wire_failure(const QString& text)
{
    const bool unreadable =
        text.contains("STATUS PAGE", Qt::CaseInsensitive) || text.contains("DEVICE CODE", Qt::CaseInsensitive);
    const QString recorded = Read_1Wire_Error_File();
    // The empty check matters, because every text ends with an empty string and would otherwise
    // pass the last test.
    if (unreadable && !recorded.isEmpty() && text.endsWith(recorded))
        Show_Message_Box_With_Icon(language_text("GENERIC_ERRORS", "BAT_EMPTY") + "\n\n" + text);
    else
        show_warning(text);
}

} // namespace zento
