#include "app/mk3/windows/mk3_read_command.h"

#include "app/core/local_dates.h"
#include "app/core/logger_types.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/shown_download.h"
#include "app/mk3/mk3_port.h"
#include "app/mk3/mk3_rules.h"
#include "app/mk3/windows/mk3_issue_window.h"
#include "app/mk3/windows/mk3_read.h"
#include "app/reading/windows/read_command.h"
#include "app/reading/windows/tag_info_window.h"
#include "controls/mk3_tag/codes.h"
#include "controls/mk3_tag/records.h"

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
    mission.manifest_line_length = mk3::manifest_line_length;
    if (tag.system.system_state == mk3::LSS_LOGGING) {
        mission.reason = read_text(tag.download.readings.empty() ? "NO_READINGS" : "ONE_READING");
        mission.next_reading = tag.next_due;
    } else {
        mission.reason = read_text("WAITING_FOR_TRIGGER");
    }
    show_form<frmTag_Info>(*shown_logger(), mission);
}

NewerSerialTags::Download download_mk3_tag()
{
    const Mk3Session session;
    TAG_COMMAND_STATUS found = find_mk3_tag();
    if (found) {
        CommandResult<Mk3Snapshot> tag = Read_Mk3_Tag(Mk3ReadMode::Download);
        if (!tag)
            return {tag.status};
        const std::size_t readings = tag->download.readings.size();
        return {TAG_COMMAND_STATUS::success(), readings, [tag = std::move(*tag)] { explain_missing_graph(tag); }};
    }

    // On a reader for the older tags, silence may also mean that one of those is lying there.
    if (!is_mk3_type(Software_Settings.reader_type))
        found.error_text = read_text("OLDER_TAG_NOT_SUPPORTED");
    return {found};
}

TAG_COMMAND_STATUS find_mk3_tag_alone()
{
    const Mk3Session session;
    return find_mk3_tag();
}

} // namespace

void install_mk3_tag_commands()
{
    static const Mk3Rules rules;
    install_model_rules(rules);
    install_newer_serial_tags({
        .find = find_mk3_tag_alone,
        .download = download_mk3_tag,
        .open_issue_window = open_mk3_issue_window,
        .owns_reader = [](int reader_type) { return is_mk3_type(reader_type); },
    });
}

} // namespace zento
