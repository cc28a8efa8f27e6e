#include "app/older_tag/older_tag_family.h"

#include "app/core/command_status.h"
#include "app/core/exchange_report.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/tag_mission_plan.h"
#include "app/loggers/legacy_tag.h"
#include "app/older_tag/older_tag_issue.h"
#include "app/older_tag/older_tag_read.h"
#include "app/older_tag/tag_commands.h"

namespace zento {

QString OlderTagFamily::problem_text(int code) const
{
    return tag_reply_text(code);
}

DeviceStatus OlderTagFamily::identify(const QString&) const
{
    // What went wrong on the line is in the status too, so the report is not told again here.
    ExchangeReport report;
    TAG_INFO tag;
    return read_older_tag(tag, report).status;
}

bool OlderTagFamily::owns_reader(int reader_type) const
{
    return owns(reader_type);
}

ReadOutcome OlderTagFamily::read(const QString&, const ReadWatch&) const
{
    // The program ships no link that downloads them, and says so unsent: the download on show stays.
    return ReadOutcome::none_found(DeviceStatus::failure(language_text("READ_TAG", "OLDER_TAG_NOT_SUPPORTED")));
}

DeviceStatus OlderTagFamily::issue(const MissionPlan& plan) const
{
    const auto* mission = dynamic_cast<const TagMissionPlan*>(&plan);
    if (!mission || !owns(mission->mission.logger_type))
        return DeviceStatus::failure(problem_text(tag_reply::Refused));
    // The tag is read afresh, since the plan holds no record of it; it must still be the one that the plan was made
    // for.
    ExchangeReport report;
    TAG_INFO tag;
    if (DeviceStatus read = read_older_tag(tag, report).status; !read)
        return read;
    if (!mission->serial.isEmpty() && mission->serial != tag.manufacturer_serial_no)
        return DeviceStatus::failure(resource_text(issue_text::other_tag));
    // A failure's closing words are the status's; the steps have gone to the plan's progress.
    return issue_older_tag(mission->mission, tag, mission->progress).status;
}

} // namespace zento
