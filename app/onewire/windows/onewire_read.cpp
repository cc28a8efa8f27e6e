/*
 * Ties a 1-Wire read to the read window and to the shared shown download, which a success replaces
 * and a failure clears.
 */
#include "app/onewire/windows/onewire_read.h"

#include "app/core/conversions.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/loggers/shown_download.h"
#include "app/reading/windows/read_window.h"

namespace zento {
namespace {

constexpr int only_flagged_alarm_text = 1900;

} // namespace

void warn_of_1wire_read(const ButtonRead& read)
{
    // Each failed dew point gets its own box, so three failures must be confirmed three times.
    for (int failed = 0; failed < read.failed_dew_points; ++failed)
        show_message(division_by_zero_text, Icon::None, Buttons::Ok, dew_point_title);
    for (const QString& channel : read.alarms_only_flagged)
        show_message(resource_text(only_flagged_alarm_text).arg(channel), Icon::Information);
}

CommandResult<ButtonSnapshot> Read_iButton_Logger(ButtonReadMode mode)
{
    frmRead_Tag& window = show_read_window();
    if (mode == ButtonReadMode::Settings)
        window.show_step(language_text("READ_TAG", "KEEP_UNTIL_PROGRAMMED"));
    CommandResult<FamilyDownload> read = read_1wire_logger(mode, read_window_watch(window));
    if (!read) {
        // Without this, an earlier logger's data would stay on show after a failed read.
        shown_download().forget();
        return read.status;
    }
    put_on_show(*read, shown_download());
    const auto& details = static_cast<const ButtonRead&>(*read->details);
    warn_of_1wire_read(details);
    // The snapshot is copied out here, since details refers into the local read result.
    return details.button;
}

} // namespace zento
