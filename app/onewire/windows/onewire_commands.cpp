#include "app/onewire/windows/onewire_commands.h"

#include "app/core/device_busy.h"
#include "app/core/logger_types.h"
#include "app/core/messages.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/loggers/device_collection.h"
#include "app/onewire/onewire_port.h"
#include "app/onewire/onewire_rules.h"
#include "app/onewire/windows/onewire_failure.h"
#include "app/onewire/windows/onewire_issue_family.h"
#include "app/onewire/windows/onewire_read.h"
#include "app/reading/reader_port.h"
#include "app/reading/windows/read_command.h"
#include "app/reading/windows/service_warnings.h"
#include "app/reading/windows/tag_info_window.h"
#include "platform/button_types.h"

namespace zento {
namespace {

QString read_text(const char* key)
{
    return language_text("READ_TAG", key);
}

CommandResult<ButtonSnapshot> download_under_guard()
{
    const DeviceBusy busy;
    return Read_iButton_Logger(ButtonReadMode::Download);
}

void explain_missing_graph(const ButtonSnapshot& button)
{
    const onewire::ButtonStatus& status = button.status;
    if (!status.mission_runs)
        return show_information(read_text(button.reading_count() == 0 ? "SLEEPING" : "ONE_READING"));

    PendingMission mission;
    mission.reason = read_text(status.waits_for_alarm        ? "WAITING_FOR_TRIGGER"
                               : button.reading_count() == 0 ? "NO_READINGS"
                                                             : "ONE_READING");
    mission.issued = status.mission_stamp;
    mission.sample_seconds = status.mission.SampleRate;
    if (status.mission.Delay > 0)
        mission.delayed_start = add_seconds(status.clock, double(status.mission.Delay) * seconds_per_minute);
    if (button.reading_count() > 0)
        mission.next_reading = button.date_of_reading(button.reading_count());
    mission.manifest_line_length = onewire::page_size;
    show_form<frmTag_Info>(*shown_logger(), mission);
}

void read_logger()
{
    const CommandResult<ButtonSnapshot> button = download_under_guard();
    end_reading();
    if (!button)
        return show_1wire_failure(button.status.error_text);

    if (button->calibrated != 0)
        warn_of_calibration(*shown_logger());
    if (button->reading_count() > 1)
        shell().show_graph(GraphWindow::MultiTrace);
    else
        explain_missing_graph(*button);
}

bool download_without_graph()
{
    const CommandResult<ButtonSnapshot> button = download_under_guard();
    end_reading();
    if (!button)
        show_1wire_failure(button.status.error_text);
    return bool(button);
}

} // namespace

void install_onewire_commands()
{
    static const OneWireIssueFamily issue_family;
    static const OneWireRules rules;
    install_adapter_family(
        {.owns_reader = is_onewire_type, .read = read_logger, .download_without_graph = download_without_graph});
    install_adapter_release(close_onewire_port);
    install_tag_issue_family(issue_family);
    install_model_rules(rules);
}

} // namespace zento
