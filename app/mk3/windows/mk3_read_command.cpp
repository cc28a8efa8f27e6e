/*
 * Connects the general read and issue commands to the Mk3 code. install_mk3_tag_commands()
 * registers a Mk3Window, which passes the warnings and the issue window on to their own functions
 * and explains here why a tag that was read has no graph, and registers the Mk3 rules beside it.
 */
#include "app/mk3/windows/mk3_read_command.h"

#include "app/core/local_dates.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/loggers/shown_download.h"
#include "app/mk3/mk3_reading.h"
#include "app/mk3/mk3_rules.h"
#include "app/mk3/windows/mk3_issue_window.h"
#include "app/mk3/windows/mk3_read.h"
#include "app/reading/windows/family_window.h"
#include "app/reading/windows/tag_info_window.h"
#include "controls/mk3_tag/codes.h"
#include "controls/mk3_tag/records.h"

namespace zento {
namespace {

QString read_text(const char* key)
{
    return language_text("READ_TAG", key);
}

// The cast is not checked, so the download must be one whose details are a Mk3Read.
const Mk3Snapshot& tag_of(const FamilyDownload& download)
{
    return static_cast<const Mk3Read&>(*download.details).tag;
}

// Called when there is nothing to draw. A sleeping tag gets a plain message, and any other gets
// the information window with its mission and the reason.
void explain_missing_graph(const Mk3Snapshot& tag)
{
    if (tag.system.system_state == mk3::LSS_SLEEP)
        return show_information(read_text("SLEEPING"));

    PendingMission mission;
    mission.issued = tag.start.start_time;
    mission.sample_seconds = tag.config.sample_period;
    // A delay of 0 leaves delayed_start unset, while 600 seconds puts it ten minutes after the
    // issue.
    if (tag.start.delayed_start_period > 0)
        mission.delayed_start = add_seconds(mission.issued, tag.start.delayed_start_period);
    mission.tag_number = tag.config.Tag_Number;
    mission.manifest_line_length = mk3::manifest_line_length;
    if (tag.system.system_state == mk3::LSS_LOGGING) {
        // A log with readings but no graph is taken to hold a single one.
        mission.reason = read_text(tag.download.readings.empty() ? "NO_READINGS" : "ONE_READING");
        mission.next_reading = tag.next_due;
    } else {
        mission.reason = read_text("WAITING_FOR_TRIGGER");
    }
    show_form<frmTag_Info>(*shown_download().logger(), mission);
}

class Mk3Window final : public FamilyWindow {
public:
    FamilyId family() const override { return FamilyId::Mk3; }
    void tell_read(const FamilyDownload& download) const override { warn_of_mk3_read(tag_of(download)); }
    void explain_missing_graph(const FamilyDownload& download) const override
    {
        // Qualified, as the method of the same name hides the free function.
        zento::explain_missing_graph(tag_of(download));
    }
    bool has_issue_window() const override { return true; }
    DeviceStatus open_issue_window(frmRead_Tag& window) const override { return open_mk3_issue_window(window); }
};

} // namespace

void install_mk3_tag_commands()
{
    // Static, so that a reference kept beyond this call stays valid.
    static const Mk3Window window;
    static const Mk3Rules rules;
    install_family_window(window);
    install_model_rules(rules);
}

} // namespace zento
