#pragma once

#include "app/reading/mk3_logger.h"
#include "app/reading/mk3_snapshot.h"

#include <optional>

namespace zento {

/// Reads the Mk3 tag on the reader into `Device_Collection` and `Device_Readings`, in up to three attempts, and warns
/// of what ails it. On failure the reason is in the `error_text` of `Tag_Command_Status`. Call it in a Mk3Session.
std::optional<Mk3Snapshot> Read_Mk3_Tag(Mk3ReadMode mode);

} // namespace zento
