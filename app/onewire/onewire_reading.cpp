/*
 * Reads a 1-Wire logger in one pass: status check, pages, download if asked for, then the
 * conversion into a FamilyDownload. Failures of the pages and of the download meet in one result,
 * so both are recorded and worded in one place.
 */
#include "app/onewire/onewire_reading.h"

#include "app/core/log.h"
#include "app/core/texts.h"
#include "app/loggers/horizontal_lines.h"
#include "app/onewire/onewire_port.h"
#include "app/output/return_records.h"
#include "platform/clock.h"

namespace zento {
namespace {

using namespace onewire;

DeviceStatus download(VT61T& control, const ReadWatch& watch, ButtonSnapshot& button)
{
    // A rolled-over logger has taken more than it holds: 3000 taken with room for 2048 makes 2048
    // to download.
    const int readings = std::min(button.status.readings_taken, button.status.log_capacity);
    const DayNumber began = the_clock().precise_now();
    // Ends the connection when the function returns; the lambda holds references to locals and
    // must not be called after that.
    const QObject download_scope;
    QObject::connect(&control, &VT61T::UpgradeProgressBar, &download_scope, [&](int page_count, int, int pages_read) {
        // The average time per page so far is carried on: 16 of 64 pages in 8 s leave 48 pages at
        // 0.5 s, so 24 s.
        const double days_per_page = (the_clock().precise_now() - began) / pages_read;
        watch.download_progress(readings * pages_read / page_count, readings,
                                days_per_page * (page_count - pages_read));
    });

    DeviceStatus downloaded = control.download(button.log);
    if (downloaded)
        button.status = control.status();
    return downloaded;
}

} // namespace

void ButtonRead::keep_on_show(ShownDownload& shown) const
{
    shown.legacy.temperature_readings = true;
}

CommandResult<FamilyDownload> read_1wire_logger(ButtonReadMode mode, const ReadWatch& watch)
{
    if (DeviceStatus reached = Check_1Wire_Logger(); !reached)
        return reached;

    watch.reading();
    VT61T& control = onewire_control();
    CommandResult<ButtonSnapshot> button = read_button_snapshot(control);
    if (button && mode == ButtonReadMode::Download) {
        if (DeviceStatus downloaded = download(control, watch, *button); !downloaded)
            button = std::move(downloaded);
    }
    if (!button) {
        record_1wire_error(button.status);
        return button.status.worded(language_text("READ_BUTTON", "INTERRUPTED") + "\n\n" +
                                    onewire_failure_text(button.status));
    }

    ButtonReadings readings = button_readings(*button);
    std::unique_ptr<iButton_Class> logger = build_button_logger(*button, configured_line_defaults());
    // Has to run before the logger and the snapshot are moved away below.
    QStringList only_flagged = alarms_only_flagged(*logger, *button);
    FamilyDownload read{.logger = std::move(logger),
                        .readings = std::move(readings.readings),
                        .reading_count = std::size_t(button->reading_count())};
    // A read of the settings alone has no readings and leaves no entry in the history.
    if (button->reading_count() > 0)
        Add_RMA_Read_History(return_record_of_read(*button));
    for (const QString& channel : only_flagged)
        Append_Log_Line("The alarm flag of " + button->serial_number + " is set for " + channel +
                        ", though none of its corrected readings goes beyond a limit");
    read.details =
        std::make_shared<const ButtonRead>(std::move(*button), readings.failed_dew_points, std::move(only_flagged));
    return read;
}

} // namespace zento
