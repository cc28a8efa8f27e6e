#pragma once

#include "app/core/command_status.h"
#include "app/onewire/onewire_reading.h"

namespace zento {

/// Reads the 1-Wire logger on the adapter as read_1wire_logger() does, with the read window as its progress, makes it
/// the download on show and tells what it warns of. A failure gives nothing, with the status that says why.
CommandResult<ButtonSnapshot> Read_iButton_Logger(ButtonReadMode mode);

/// What a read of a 1-Wire logger warns of while the read window is up: each dew point that could not be worked out.
void warn_of_1wire_read(const ButtonRead& read);

} // namespace zento
