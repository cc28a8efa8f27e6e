#include "app/reading/windows/read_command.h"

#include "app/core/command_status.h"
#include "app/core/device_busy.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/reading/mk3_port.h"
#include "app/reading/older_tag_read.h"
#include "app/reading/onewire_port.h"
#include "app/reading/reader_port.h"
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

/// When it finds none, `error_text` says so in plain words.
bool find_mk3_tag()
{
    const int reader = Software_Settings.reader_type;
    if (!is_inductive_type(reader) && !is_mk3_type(reader))
        return false;
    for (int probe = 0; probe < mk3_probes; ++probe) {
        Tag_Command_Status.error_text.clear();
        if (Open_Mk3_Port_And_Identify())
            return true;
    }
    if (Tag_Command_Status.error_text == Mk3_Error_Text(mk3::NO_REPLY))
        Tag_Command_Status.error_text = read_text("NO_TAG");
    return false;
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

std::optional<Mk3Snapshot> download_mk3_tag()
{
    const Mk3Session session;
    if (find_mk3_tag())
        return Read_Mk3_Tag(Mk3ReadMode::Download);

    // On a reader for the older tags, silence may also mean that one of those is lying there.
    if (!is_mk3_type(Software_Settings.reader_type))
        Tag_Command_Status.error_text = read_text("OLDER_TAG_NOT_SUPPORTED");
    return std::nullopt;
}

void end_reading()
{
    Reader_Power_Off();
    if (auto* window = find_form<frmRead_Tag>())
        window->hide();
}

void download_serial_tag()
{
    const std::optional<Mk3Snapshot> tag = download_mk3_tag();
    end_reading();
    if (!tag)
        show_warning(Tag_Command_Status.error_text);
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
    const std::optional<ButtonSnapshot> button = [] {
        const DeviceBusy busy;
        return Read_iButton_Logger(ButtonReadMode::Download);
    }();
    end_reading();
    if (!button)
        return show_1wire_failure(Tag_Command_Status.error_text);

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
        const std::optional<ButtonSnapshot> button = [] {
            const DeviceBusy busy;
            return Read_iButton_Logger(ButtonReadMode::Download);
        }();
        end_reading();
        if (!button)
            show_1wire_failure(Tag_Command_Status.error_text);
        return button.has_value();
    }

    const std::optional<Mk3Snapshot> tag = download_mk3_tag();
    end_reading();
    if (!tag)
        show_warning(Tag_Command_Status.error_text);
    return tag.has_value();
}

bool Read_Tag_Configuration()
{
    show_read_window();
    if (const Mk3Session session; find_mk3_tag())
        return true;
    if (!is_mk3_type(Software_Settings.reader_type))
        read_older_tag();
    return false;
}

} // namespace zento
