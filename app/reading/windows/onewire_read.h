#pragma once

#include "app/reading/onewire_logger.h"

namespace zento {

enum class ButtonReadMode { Settings, Download };

/// Reads the 1-Wire logger on the adapter, with the read window as its progress, and makes it the logger on hand.
/// A failure gives nothing, with the reason in `Tag_Command_Status`.
std::optional<ButtonSnapshot> Read_iButton_Logger(ButtonReadMode mode);

} // namespace zento
