/*
 * Connects 1-Wire loggers to the shared read and issue windows by registering three objects at
 * start-up. The window object takes a finished download, treats its details as a ButtonRead and
 * passes them to the 1-Wire warnings. When a graph is missing, it works out the reason from the
 * mission state and the number of readings.
 */
#include "app/onewire/windows/onewire_commands.h"

#include "app/core/logger_types.h"
#include "app/core/messages.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/loggers/shown_download.h"
#include "app/onewire/onewire_rules.h"
#include "app/onewire/windows/onewire_failure.h"
#include "app/onewire/windows/onewire_issue_family.h"
#include "app/onewire/windows/onewire_read.h"
#include "app/reading/windows/family_window.h"
#include "app/reading/windows/service_warnings.h"
#include "app/reading/windows/tag_info_window.h"
#include "platform/button_types.h"

namespace zento {
namespace {

QString read_text(const char* key)
{
    return language_text("READ_TAG", key);
}

void explain_missing_graph(const ButtonSnapshot& button)
{
    const onewire::ButtonStatus& status = button.status;
    // Without a running mission no further reading is due, so a plain message is enough; a running
    // one goes on to the information form.
    if (!status.mission_runs)
        return show_information(read_text(button.reading_count() == 0 ? "SLEEPING" : "ONE_READING"));

    PendingMission mission;
    // The alarm test comes first, so a logger that waits for its trigger is reported as waiting
    // whatever its reading count.
    mission.reason = read_text(status.waits_for_alarm        ? "WAITING_FOR_TRIGGER"
                               : button.reading_count() == 0 ? "NO_READINGS"
                                                             : "ONE_READING");
    mission.issued = status.mission_stamp;
    mission.sample_seconds = status.mission.SampleRate;
    // Delay is in minutes and counts from the logger's own clock: 90 gives a start 5400 seconds
    // after status.clock.
    if (status.mission.Delay > 0)
        mission.delayed_start = add_seconds(status.clock, double(status.mission.Delay) * seconds_per_minute);
    if (button.reading_count() > 0)
        mission.next_reading = button.date_of_reading(button.reading_count());
    mission.manifest_line_length = onewire::page_size;
    show_form<frmTag_Info>(*shown_download().logger(), mission);
}

const ButtonRead& read_of(const FamilyDownload& download)
{
    // The cast is unchecked, so details must be set and must hold a ButtonRead.
    return static_cast<const ButtonRead&>(*download.details);
}

class OneWireWindow final : public FamilyWindow {
public:
    FamilyId family() const override { return FamilyId::OneWire; }
    void tell_read(const FamilyDownload& download) const override { warn_of_1wire_read(read_of(download)); }
    void tell_failure(const DeviceStatus& status) const override { show_1wire_failure(status.error_text); }
    void tell_downloaded(const FamilyDownload& download) const override
    {
        if (read_of(download).button.calibrated != 0)
            warn_of_calibration(*shown_download().logger());
    }
    void explain_missing_graph(const FamilyDownload& download) const override
    {
        // The qualifier is needed because this member hides the free function of the same name.
        zento::explain_missing_graph(read_of(download).button);
    }
};

} // namespace

void install_onewire_commands()
{
    // Static objects outlive this call, whatever the install functions keep of them.
    static const OneWireIssueFamily issue_family;
    static const OneWireWindow window;
    static const OneWireRules rules;
    install_family_window(window);
    install_tag_issue_family(issue_family);
    install_model_rules(rules);
}

} // namespace zento
