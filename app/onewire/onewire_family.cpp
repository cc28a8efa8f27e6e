#include "app/onewire/onewire_family.h"

#include "app/core/command_status.h"
#include "app/core/device_busy.h"
#include "app/issuing/tag_mission_plan.h"
#include "app/onewire/onewire_issue.h"
#include "app/onewire/onewire_port.h"
#include "app/onewire/windows/onewire_read.h"

namespace zento {

QString OneWireFamily::problem_text(int code) const
{
    return onewire_failure_text(DeviceStatus::fault(code));
}

DeviceStatus OneWireFamily::identify(const QString&) const
{
    const DeviceBusy busy;
    return reach_1wire_logger();
}

DeviceStatus OneWireFamily::read(const QString&) const
{
    const DeviceBusy busy;
    const CommandResult<ButtonSnapshot> read = Read_iButton_Logger(ButtonReadMode::Download);
    return read ? DeviceStatus::success() : DeviceStatus::failure(read.status.error_text);
}

DeviceStatus OneWireFamily::issue(const MissionPlan& plan) const
{
    const auto* mission = dynamic_cast<const TagMissionPlan*>(&plan);
    if (!mission || !owns(mission->mission.logger_type))
        return DeviceStatus::failure(problem_text(onewire::DS_UNSUPPORTED_LOGGER));
    return Issue_iButton_Logger(mission->serial, mission->mission, mission->progress);
}

} // namespace zento
