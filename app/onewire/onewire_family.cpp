/*
 * Adapts the 1-Wire functions to the interface that all logger families share. Reading and
 * identifying hold a DeviceBusy until they return, and ignore the serial number, since they take
 * whichever logger is on the adapter. Issuing does use it.
 */
#include "app/onewire/onewire_family.h"

#include "app/core/command_status.h"
#include "app/core/device_busy.h"
#include "app/issuing/tag_mission_plan.h"
#include "app/onewire/onewire_issue.h"
#include "app/onewire/onewire_port.h"
#include "app/onewire/onewire_reading.h"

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

bool OneWireFamily::owns_reader(int reader_type) const
{
    // The reader's type is looked up among the family's logger types.
    return owns(reader_type);
}

void OneWireFamily::release_reader() const
{
    close_onewire_port();
}

ReadOutcome OneWireFamily::read(const QString&, const ReadWatch& watch) const
{
    const DeviceBusy busy;
    // The adapter holds one logger, so a logger that does not answer is a failed read: none other is looked for.
    CommandResult<FamilyDownload> read = read_1wire_logger(ButtonReadMode::Download, watch);
    if (!read)
        return ReadOutcome::failed(std::move(read.status));
    return ReadOutcome::read(std::move(*read));
}

DeviceStatus OneWireFamily::issue(const MissionPlan& plan) const
{
    // The pointer form of the cast gives null for another kind of plan, which is then refused like
    // an unsupported logger instead of throwing.
    const auto* mission = dynamic_cast<const TagMissionPlan*>(&plan);
    if (!mission || !owns(mission->mission.logger_type))
        return DeviceStatus::failure(problem_text(onewire::DS_UNSUPPORTED_LOGGER));
    return Issue_iButton_Logger(mission->serial, mission->mission, mission->progress);
}

} // namespace zento
