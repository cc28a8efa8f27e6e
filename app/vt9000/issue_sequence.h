#pragma once

#include "controls/vt9000/channel_setup.h"
#include "controls/vt9000/errors.h"
#include "controls/vt9000/records.h"
#include "platform/device_status.h"

#include <QStringList>

#include <exception>
#include <functional>
#include <optional>

namespace zento {

namespace vt9000 {
class ctlVT9000;
}

class FirstIssueQuestions;

/// Everything that one issue sends to a VT9000, already checked.
struct Vt9000Issue {
    QString serial;
    vt9000::CHANNEL_SETUP setup;
    vt9000::LOG_PARAMETERS_MK2 parameters; ///< Its delay is worked out from `delayed_start` when it is sent.
    std::optional<DayNumber> delayed_start;
    vt9000::USER_CALIBRATION calibration;
    QString user_manifest;
    std::optional<DayNumber> new_battery_date;
    bool logging_disabled = false; ///< The logger is put to nap instead of started.

    int passcode =
        0; ///< The configuration's, for a logger that has none of its own kept. A secret: never logged or shown.
    bool prompt_for_passcode = false;
};

/// How an issue went. The window tells the warnings, then the failure, once the exchange is over.
struct Vt9000IssueOutcome {
    /// The first failure, after which nothing was sent.
    DeviceStatus status = DeviceStatus::fault(vt9000::FT_OTHER_ERROR);
    QStringList warnings;       ///< In the order they arose.
    std::exception_ptr failure; ///< What cut the sequence short; the status's code is then `FT_OTHER_ERROR`.
};

/// Stops the logger, programs it, and starts it or puts it to nap, with the pass-code kept for it. A logger that was
/// never issued has `questions` put for its owner and pass-code on the way, and is started with the one chosen.
Vt9000IssueOutcome Issue_VT9000_Logger(const Vt9000Issue& issue, vt9000::ctlVT9000& control,
                                       FirstIssueQuestions& questions,
                                       const std::function<void(int percent)>& progress);

} // namespace zento
