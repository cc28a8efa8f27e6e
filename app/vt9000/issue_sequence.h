#pragma once

#include "controls/vt9000/channel_setup.h"
#include "controls/vt9000/errors.h"
#include "controls/vt9000/records.h"

#include <functional>
#include <optional>

namespace zento {

namespace vt9000 {
class ctlVT9000;
}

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

/// Stops the logger, programs it, and starts it or puts it to nap, with the pass-code kept for it. A logger that was
/// never issued has the user asked for its owner and pass-code on the way, and is started with the one chosen. Nothing
/// is sent after the first failure, whose code is the result.
vt9000::FT_ERRORS Issue_VT9000_Logger(const Vt9000Issue& issue, vt9000::ctlVT9000& control,
                                      const std::function<void(int percent)>& progress);

} // namespace zento
