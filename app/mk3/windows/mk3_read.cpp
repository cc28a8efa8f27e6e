/*
 * Reads a Mk3 tag, puts its download on show and then raises the warnings that the read calls for.
 * The order matters, because the warnings take the logger from the download on show. A failed read
 * clears that download, so that an earlier tag is not taken for this one.
 */
#include "app/mk3/windows/mk3_read.h"

#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/loggers/shown_download.h"
#include "app/mk3/mk3_reading.h"
#include "app/mk3/mk3_rules.h"
#include "app/mk3/windows/life_window.h"
#include "app/reading/service_dates.h"
#include "app/reading/windows/read_window.h"
#include "app/reading/windows/service_warnings.h"

namespace zento {
namespace {

constexpr int logger_error_text = 224;

} // namespace

void warn_of_mk3_read(const Mk3Snapshot& tag)
{
    if (!tag.download.reader_log_updated)
        show_warning(language_text("EXCHANGE_PROBLEMS", "READER_LOG_NOT_UPDATED"));
    if (tag.system.RTC_secs < read_warns_below_clock_seconds)
        show_warning(clock_fault_text(), resource_text(logger_error_text));
    // Dereferenced without a test, so a Mk3 download must already be on show when this is called.
    const VT45xMk3TagClass& shown = *shown_download().logger_as<VT45xMk3TagClass>();
    frmVT451T_Life(shown, true).show_modal();
    warn_of_calibration(shown);
    warn_of_battery_age(shown, battery_months(shown.logger_type));
}

CommandResult<Mk3Snapshot> Read_Mk3_Tag(Mk3ReadMode mode, frmRead_Tag& window)
{
    CommandResult<FamilyDownload> read = read_mk3_tag_silently(mode, read_window_watch(window));
    if (!read) {
        shown_download().forget();
        return read.status;
    }
    put_on_show(*read, shown_download());
    // Refers into `read`, which lives until the function returns; the caller gets a copy.
    const Mk3Snapshot& tag = static_cast<const Mk3Read&>(*read->details).tag;
    warn_of_mk3_read(tag);
    return tag;
}

} // namespace zento
