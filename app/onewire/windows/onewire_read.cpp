#include "app/onewire/windows/onewire_read.h"

#include "app/core/command_status.h"
#include "app/core/conversions.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/horizontal_lines.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/onewire/onewire_port.h"
#include "app/reading/windows/read_window.h"
#include "platform/clock.h"

namespace zento {
namespace {

using namespace onewire;

DeviceStatus download(VT61T& control, frmRead_Tag& window, ButtonSnapshot& button)
{
    const int readings = std::min(button.status.readings_taken, button.status.log_capacity);
    const DayNumber began = the_clock().precise_now();
    const QObject download_scope;
    QObject::connect(&control, &VT61T::UpgradeProgressBar, &download_scope, [&](int page_count, int, int pages_read) {
        const double days_per_page = (the_clock().precise_now() - began) / pages_read;
        window.show_download_progress(readings * pages_read / page_count, readings,
                                      days_per_page * (page_count - pages_read));
    });

    DeviceStatus downloaded = control.download(button.log);
    if (downloaded)
        button.status = control.status();
    return downloaded;
}

} // namespace

CommandResult<ButtonSnapshot> Read_iButton_Logger(ButtonReadMode mode)
{
    frmRead_Tag& window = show_read_window();
    forget_shown_data();
    if (DeviceStatus reached = Check_1Wire_Logger(); !reached)
        return reached;

    window.setWindowTitle(language_text("READ_TAG", "READING"));
    VT61T& control = onewire_control();
    CommandResult<ButtonSnapshot> button = read_button_snapshot(control);
    if (button && mode == ButtonReadMode::Download) {
        if (DeviceStatus downloaded = download(control, window, *button); !downloaded)
            button = std::move(downloaded);
    }
    if (!button) {
        record_1wire_error(button.status);
        return TAG_COMMAND_STATUS::failure(language_text("READ_BUTTON", "INTERRUPTED") + "\n\n" +
                                               onewire_failure_text(button.status),
                                           button.status.code);
    }

    ButtonReadings readings = button_readings(*button);
    for (int failed = 0; failed < readings.failed_dew_points; ++failed)
        show_message(division_by_zero_text, Icon::None, Buttons::Ok, dew_point_title);
    const Logger& logger =
        add_logger(build_button_logger(*button, configured_line_defaults()), std::move(readings.readings));
    shown_download().legacy_tag.Current_Tag_Info.logger_type = logger.logger_type;
    shown_download().legacy.temperature_readings = true;
    if (button->reading_count() > 0)
        Add_RMA_Read_History(return_record_of_read(*button));
    return std::move(*button);
}

} // namespace zento
