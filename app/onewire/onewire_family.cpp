#include "app/onewire/onewire_family.h"

#include "app/core/command_status.h"
#include "app/core/device_busy.h"
#include "app/issuing/onewire_issue.h"
#include "app/issuing/tag_mission_plan.h"
#include "app/reading/onewire_port.h"
#include "app/reading/windows/onewire_read.h"

namespace zento {

QString OneWireFamily::problem_text(int code) const
{
    return onewire_failure_text(static_cast<onewire::DS_ERRORS>(code));
}

FamilyOutcome OneWireFamily::identify(const QString&) const
{
    const DeviceBusy busy;
    const QString failure = reach_1wire_logger();
    return failure.isEmpty() ? FamilyOutcome::success() : FamilyOutcome::failure(failure);
}

FamilyOutcome OneWireFamily::read(const QString&) const
{
    const DeviceBusy busy;
    const CommandResult<ButtonSnapshot> read = Read_iButton_Logger(ButtonReadMode::Download);
    return read ? FamilyOutcome::success() : FamilyOutcome::failure(read.status.error_text);
}

FamilyOutcome OneWireFamily::issue(const MissionPlan& plan) const
{
    const auto* mission = dynamic_cast<const TagMissionPlan*>(&plan);
    if (!mission || !owns(mission->mission.logger_type))
        return FamilyOutcome::failure(problem_text(onewire::DS_UNSUPPORTED_LOGGER));
    // The issue tells the user how it ended itself.
    if (Issue_iButton_Logger(mission->serial, mission->mission, mission->progress))
        return FamilyOutcome::success();
    return FamilyOutcome::failure({});
}

} // namespace zento
