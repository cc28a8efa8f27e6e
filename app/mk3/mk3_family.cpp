#include "app/mk3/mk3_family.h"

#include "app/core/command_status.h"
#include "app/mk3/issue_mk3.h"
#include "app/mk3/mk3_port.h"
#include "app/mk3/windows/mk3_read.h"
#include "controls/mk3_tag/codes.h"

namespace zento {

QString Mk3Family::problem_text(int code) const
{
    return mk3_problem_text(code);
}

DeviceStatus Mk3Family::identify(const QString&) const
{
    const Mk3Session session;
    const TAG_COMMAND_STATUS status = Open_Mk3_Port_And_Identify();
    return status ? DeviceStatus::success() : DeviceStatus::failure(status.error_text);
}

DeviceStatus Mk3Family::read(const QString&) const
{
    const Mk3Session session;
    if (const TAG_COMMAND_STATUS status = Open_Mk3_Port_And_Identify(); !status)
        return DeviceStatus::failure(status.error_text);
    const CommandResult<Mk3Snapshot> read = Read_Mk3_Tag(Mk3ReadMode::Download);
    return read ? DeviceStatus::success() : DeviceStatus::failure(read.status.error_text);
}

DeviceStatus Mk3Family::issue(const MissionPlan& plan) const
{
    const auto* mission = dynamic_cast<const Mk3MissionPlan*>(&plan);
    if (!mission || !owns(mission->mission.logger_type))
        return DeviceStatus::failure(problem_text(mk3::PARAMETER_ERROR));
    const Mk3IssueResult result = Issue_Mk3_Tag(mission->mission, mission->tag, mission->progress);
    // The family's status has no room for them, and the plan's progress is the window's.
    for (const IssueNotice& notice : result.notices)
        mission->progress.tell(notice.text, notice.notice);
    const QString problem = result.message();
    return problem.isEmpty() ? DeviceStatus::success() : DeviceStatus::failure(problem, result.status.code);
}

} // namespace zento
