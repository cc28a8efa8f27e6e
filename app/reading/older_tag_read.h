#pragma once

#include "app/core/command_status.h"

#include <QByteArray>

/// Reading the settings of an older serial tag into `Current_Tag_Info`. Every step returns its status; what went wrong
/// unexpectedly on the way is in `report`, for the window to tell once the tag no longer waits.
namespace zento {

class ExchangeReport;

/// Identifies the tag on the reader and reads all that its issue window shows.
TAG_COMMAND_STATUS read_older_tag(ExchangeReport& report);

/// Fetches the configuration block. A failure goes on the status panel.
CommandResult<QByteArray> Read_Config_Block(ExchangeReport& report);

/// Decodes a configuration block that Read_Config_Block() fetched. A failure goes on the status panel.
TAG_COMMAND_STATUS Decode_Config_Block(const QByteArray& block);

/// A manifest that the tag does not deliver stays empty, which is no failure.
TAG_COMMAND_STATUS Read_Owner_Manifest(ExchangeReport& report);

/// The scaling, units and descriptor of a process tag.
TAG_COMMAND_STATUS Read_Engineering_Block(ExchangeReport& report);

} // namespace zento
