#pragma once

#include "app/core/command_status.h"
#include "app/onewire/onewire_logger.h"

namespace zento {

enum class ButtonReadMode { Settings, Download };

/// Reads the 1-Wire logger on the adapter, with the read window as its progress, and makes it the logger on hand.
/// A failure gives nothing, with the status that says why.
CommandResult<ButtonSnapshot> Read_iButton_Logger(ButtonReadMode mode);

} // namespace zento
