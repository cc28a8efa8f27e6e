/*
 * Turns the outcome of a silent print into a message box, where cancelling takes precedence over a
 * failure text and success shows nothing.
 */
#include "app/older_tag/windows/manifest_label_print.h"

#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/older_tag/manifest_label.h"

namespace zento {

void Print_Manifest_Label()
{
    const LabelPrintOutcome outcome = print_manifest_label_silently();
    if (outcome.cancelled)
        show_information(message_text("PRINT_CANCELLED"));
    else if (!outcome.failure.isEmpty())
        show_warning(message_text("PRINT_FAILED") + "\n\n" + outcome.failure);
}

} // namespace zento
