#pragma once

#include "app/core/command_status.h"
#include "app/mk3/mk3_logger.h"
#include "app/mk3/mk3_snapshot.h"

namespace zento {

/// Reads the Mk3 tag on the reader as read_mk3_tag() does, with the read window following it, and then warns of what
/// ails the tag. On failure the status says why. Call it in a Mk3Session.
CommandResult<Mk3Snapshot> Read_Mk3_Tag(Mk3ReadMode mode);

} // namespace zento
