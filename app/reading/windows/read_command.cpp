#include "app/reading/windows/read_command.h"

#include "app/core/device_busy.h"
#include "app/core/exchange_report.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/reading/mk3_port.h"
#include "app/reading/older_tag_read.h"
#include "app/reading/onewire_port.h"
#include "app/reading/reader_port.h"
#include "app/reading/windows/exchange_problems.h"
#include "app/reading/windows/mk3_read.h"
#include "app/reading/windows/onewire_failure.h"
#include "app/reading/windows/onewire_read.h"
#include "app/reading/windows/read_window.h"
#include "app/reading/windows/service_warnings.h"
#include "app/reading/windows/tag_info_window.h"
#include "controls/mk3_tag/codes.h"

#include <QScopeGuard>

namespace zento {
namespace {

constexpr int mk3_probes = 2;

QString read_text(const char* key)
{
    return language_text("READ_TAG", key);
}

/// When it finds none, the status says so in plain words.
TAG_COMMAND_STATUS find_mk3_tag()
{
    const int reader = Software_Settings.reader_type;
    if (!is_inductive_type(reader) && !is_mk3_type(reader))
        return TAG_COMMAND_STATUS::failure(read_text("OLDER_TAG_NOT_SUPPORTED"));
    TAG_COMMAND_STATUS found;
    for (int probe = 0; probe < mk3_probes; ++probe) {
        found = Open_Mk3_Port_And_Identify();
        if (found)
            return found;
    }
    if (found.error_text == Mk3_Error_Text(mk3::NO_REPLY))
        found.error_text = read_text("NO_TAG");
    return found;
}

void explain_missing_graph(const Mk3Snapshot& tag)
{
    if (tag.system.system_state == mk3::LSS_SLEEP)
        return show_information(read_text("SLEEPING"));

    PendingMission mission;
    mission.issued = tag.start.start_time;
    mission.sample_seconds = tag.config.sample_period;
    if (tag.start.delayed_start_period > 0)
        mission.delayed_start = add_seconds(mission.issued, tag.start.delayed_start_period);
    mission.tag_number = tag.config.Tag_Number;
    if (tag.system.system_state == mk3::LSS_LOGGING) {
        mission.reason = read_text(tag.download.readings.empty() ? "NO_READINGS" : "ONE_READING");
        mission.next_reading = tag.next_due;
    } else {
        mission.reason = read_text("WAITING_FOR_TRIGGER");
    }
    show_form<frmTag_Info>(*shown_logger(), mission);
}

CommandResult<Mk3Snapshot> download_mk3_tag()
{
    const Mk3Session session;
    TAG_COMMAND_STATUS found = find_mk3_tag();
    if (found)
        return Read_Mk3_Tag(Mk3ReadMode::Download);

    // On a reader for the older tags, silence may also mean that one of those is lying there.
    if (!is_mk3_type(Software_Settings.reader_type))
        found.error_text = read_text("OLDER_TAG_NOT_SUPPORTED");
    return found;
}

void end_reading()
{
    Reader_Power_Off();
    if (auto* window = find_form<frmRead_Tag>())
        window->hide();
}

void download_serial_tag()
{
    const CommandResult<Mk3Snapshot> tag = download_mk3_tag();
    end_reading();
    if (!tag)
        show_warning(tag.status.error_text);
    else if (tag->download.readings.size() > 1)
        shell().show_graph(GraphWindow::MultiTrace);
    else
        explain_missing_graph(*tag);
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

    const CommandResult<Mk3Snapshot> tag = download_mk3_tag();
    end_reading();
    if (!tag)
        show_warning(tag.status.error_text);
    return bool(tag);
}

SerialTagFound Read_Tag_Configuration()
{
    show_read_window();
    TAG_COMMAND_STATUS found;
    if (const Mk3Session session; (found = find_mk3_tag()))
        return {true, found};
    if (is_mk3_type(Software_Settings.reader_type))
        return {false, found};

    ExchangeReport report;
    const OlderTagRead read = read_older_tag(report);
    tell_exchange_problems(report);
    if (read.panel_time > std::chrono::seconds::zero())
        show_status_panel(read.status.error_text, read.panel_time);
    return {false, read.status};
}

} // namespace zento
