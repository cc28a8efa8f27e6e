#pragma once

#include "app/issuing/mission.h"
#include "platform/device_status.h"

namespace zento {

class IssueProgress;
struct ButtonSnapshot;

/// A 1-Wire logger as its issue window starts from it.
LoggerOnReader describe_button(const ButtonSnapshot& button);

/// Starts the mission on the 1-Wire logger with this serial number, and on no other, with its steps on `progress`.
/// A failure has the reason in the user's words, which the window tells. The logger on hand is forgotten either way.
DeviceStatus Issue_iButton_Logger(const QString& serial_number, const Mission& mission, IssueProgress& progress);

} // namespace zento
