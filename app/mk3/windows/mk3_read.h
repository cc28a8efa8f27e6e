#pragma once

#include "app/core/command_status.h"
#include "app/loggers/logger_family.h"
#include "app/mk3/mk3_logger.h"
#include "app/mk3/mk3_snapshot.h"

namespace zento {

class frmRead_Tag;

/// Reads the Mk3 tag on the reader as read_mk3_tag_silently() does, with `window` following it, makes it the download
/// on show, and then tells the user in boxes what ails the tag. On failure it shows nothing: the status says why, for
/// the caller to tell. Call it in a Mk3Session.
CommandResult<Mk3Snapshot> Read_Mk3_Tag(Mk3ReadMode mode, frmRead_Tag& window);

/// What a read of a Mk3 tag warns of, once its download is on show: a reader log that was not updated, a clock that
/// restarted, the tag's operational life, its calibration and its battery.
void warn_of_mk3_read(const Mk3Snapshot& tag);

} // namespace zento
