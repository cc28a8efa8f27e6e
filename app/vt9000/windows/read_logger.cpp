/*
 * Reads a logger through the driver and puts the result on show for the other windows. The data
 * shown before is forgotten first, and only a successful read replaces it, so a failure leaves
 * nothing of an earlier logger behind. Progress goes to the loading window and the explorer by way
 * of Show_VT9000_Progress.
 */
#include "app/vt9000/windows/read_logger.h"

#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/core/windows/wait_cursor.h"
#include "app/loggers/device_collection.h"
#include "app/vt9000/exchange_problems.h"
#include "app/vt9000/vt9000_reading.h"
#include "app/vt9000/windows/explorer_window.h"
#include "app/vt9000/windows/hosted_control.h"
#include "app/vt9000/windows/read_progress.h"

#include <memory>
#include <optional>

namespace zento {
namespace {

/// The read progress window following a read.
ReadWatch progress_watch()
{
    // Shared, because copies of the callback must work on the same timing. While it holds a
    // LogDumpTiming, the progress text shows the time of the dump; emptying it ends that.
    auto timing = std::make_shared<std::optional<LogDumpTiming>>();
    return {.progress = [](int percent) { Show_VT9000_Progress(100, 0, percent); },
            .downloading =
                [timing](bool begins) {
                    if (begins)
                        timing->emplace();
                    else
                        timing->reset();
                },
            .converting = [] { show_read_stage(language_text("USB_MAP_FORM", "DOWNLOAD_PROCESSING")); }};
}

/// Reads under the hourglass; a failure of the link is told in a box. The download goes on show.
DeviceStatus read_into_collection(const QString& serial, Vt9000ReadMode mode, ExchangeReport& report)
{
    // Starts as a fault, so that an exception before the read returns still counts as a failure.
    DeviceStatus status = DeviceStatus::fault(vt9000::FT_OTHER_ERROR);
    run_guarded([&] {
        const WaitCursor hourglass;
        CommandResult<FamilyDownload> read =
            read_vt9000_logger_silently(ctlVT90001(), serial, mode, progress_watch(), report);
        status = read.status;
        if (read)
            put_on_show(*read, shown_download());
    });
    // Outside the guarded part, so that a read broken off by an exception is noted in the report
    // too.
    if (!status)
        report.add(vt9000_problem(status));
    return status;
}

} // namespace

DeviceStatus Read_VT9000_Logger(const QString& serial, Vt9000ReadMode mode)
{
    ExchangeReport unused;
    return Read_VT9000_Logger(serial, mode, unused);
}

DeviceStatus Read_VT9000_Logger(const QString& serial, Vt9000ReadMode mode, ExchangeReport& report,
                                frmUSB_MAP* explorer)
{
    forget_shown_data();
    // A read from the explorer keeps its list from being used meanwhile; without it, the link is set up here.
    if (explorer)
        explorer->setEnabled(false);
    else
        set_up_link(ctlVT90001());

    DeviceStatus status = read_into_collection(serial, mode, report);
    if (status) {
        // Only after a success is there a shown logger whose calibration date can be looked at.
        if (const std::optional<QString> overdue = overdue_calibration_text(shown_logger()->Date_Of_Calibration))
            show_information(*overdue);
    }
    return status;
}

DeviceStatus download_configured_logger(const QString& serial, ExchangeReport& report)
{
    DeviceStatus status = DeviceStatus::fault(vt9000::FT_OTHER_ERROR);
    // The second round runs only if the first failed, and begins with cleared data like the first.
    for (int attempt = 0; attempt < 2 && !status; ++attempt) {
        forget_shown_data();
        status = read_into_collection(serial, Vt9000ReadMode::Download, report);
    }
    unload_form("frmNewGraphLoading");
    return status;
}

} // namespace zento
