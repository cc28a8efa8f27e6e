#pragma once

#include "app/core/command_status.h"
#include "app/mk3/mk3_logger.h"
#include "app/mk3/mk3_snapshot.h"

#include <functional>

namespace zento {

/// What the read window follows of a read while it runs.
struct Mk3ReadWatch {
    std::function<void(int percent)> progress = [](int) {};
    /// Before each attempt after the first.
    std::function<void()> retrying = [] {};
    /// Once the tag has told all, before its download becomes the logger on show.
    std::function<void()> converting = [] {};
};

/// Reads the Mk3 tag on the reader into `Device_Collection` and `Device_Readings`, in up to three attempts, and closes
/// the control's port. No box opens meanwhile: on failure the status says why, with what went wrong in each attempt.
/// Call it in a Mk3Session.
CommandResult<Mk3Snapshot> read_mk3_tag(Mk3ReadMode mode, const Mk3ReadWatch& watch);

} // namespace zento
