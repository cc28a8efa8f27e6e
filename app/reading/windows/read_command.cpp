#include "app/reading/windows/read_command.h"

#include "app/core/device_busy.h"
#include "app/core/exchange_report.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/reading/older_tag_read.h"
#include "app/reading/onewire_port.h"
#include "app/reading/reader_port.h"
#include "app/reading/windows/exchange_problems.h"
#include "app/reading/windows/onewire_failure.h"
#include "app/reading/windows/onewire_read.h"
#include "app/reading/windows/read_window.h"
#include "app/reading/windows/service_warnings.h"
#include "app/reading/windows/tag_info_window.h"

#include <QScopeGuard>

namespace zento {
namespace {

QString read_text(const char* key)
{
    return language_text("READ_TAG", key);
}

/// Without the newer tags' family, none is ever found.
NewerSerialTags& installed_newer_tags()
{
    static NewerSerialTags tags{
        .find = [] { return TAG_COMMAND_STATUS::failure(read_text("NO_TAG")); },
        .download = [] { return NewerSerialTags::Download{TAG_COMMAND_STATUS::failure(read_text("NO_TAG"))}; },
        .open_issue_window = [] { return TAG_COMMAND_STATUS::failure(read_text("NO_TAG")); },
        .owns_reader = [](int) { return false; },
    };
    return tags;
}

void end_reading()
{
    Reader_Power_Off();
    if (auto* window = find_form<frmRead_Tag>())
        window->hide();
}

void download_serial_tag()
{
    const NewerSerialTags::Download tag = newer_serial_tags().download();
    end_reading();
    if (!tag.status)
        show_warning(tag.status.error_text);
    else if (tag.readings > 1)
        shell().show_graph(GraphWindow::MultiTrace);
    else
        tag.explain_missing_graph();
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

void download_1wire_logger()
{
    const CommandResult<ButtonSnapshot> button = [] {
        const DeviceBusy busy;
        return Read_iButton_Logger(ButtonReadMode::Download);
    }();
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

} // namespace

void install_newer_serial_tags(const NewerSerialTags& tags)
{
    installed_newer_tags() = tags;
}

const NewerSerialTags& newer_serial_tags()
{
    return installed_newer_tags();
}

void Read_Tag()
{
    show_read_window();
    const auto unload = qScopeGuard([] { unload_form<frmRead_Tag>(); });
    if (is_onewire_type(Software_Settings.reader_type))
        download_1wire_logger();
    else
        download_serial_tag();
}

bool Download_Tag_Without_Graph()
{
    show_read_window();
    const auto unload = qScopeGuard([] { unload_form<frmRead_Tag>(); });
    if (is_onewire_type(Software_Settings.reader_type)) {
        const CommandResult<ButtonSnapshot> button = [] {
            const DeviceBusy busy;
            return Read_iButton_Logger(ButtonReadMode::Download);
        }();
        end_reading();
        if (!button)
            show_1wire_failure(button.status.error_text);
        return bool(button);
    }

    const NewerSerialTags::Download tag = newer_serial_tags().download();
    end_reading();
    if (!tag.status)
        show_warning(tag.status.error_text);
    return bool(tag.status);
}

SerialTagFound Read_Tag_Configuration()
{
    show_read_window();
    const TAG_COMMAND_STATUS found = newer_serial_tags().find();
    if (found)
        return {true, found};
    if (newer_serial_tags().owns_reader(Software_Settings.reader_type))
        return {false, found};

    ExchangeReport report;
    const OlderTagRead read = read_older_tag(report);
    tell_exchange_problems(report);
    if (read.panel_time > std::chrono::seconds::zero())
        show_status_panel(read.status.error_text, read.panel_time);
    return {false, read.status};
}

} // namespace zento
