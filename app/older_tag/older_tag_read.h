#pragma once

#include "app/core/command_status.h"

#include <QByteArray>

#include <chrono>

/// Reading the settings of an older serial tag into the record of the one on the reader, which its caller keeps. Every
/// step returns its status; what went wrong unexpectedly on the way is in `report`, for the window to tell once the tag
/// no longer waits.
namespace zento {

class ExchangeReport;
struct TAG_INFO;

/// How reading an older tag ended.
struct OlderTagRead {
    TAG_COMMAND_STATUS status;
    /// How long the status panel is to show a failure of the configuration block or the manifest; zero for another.
    std::chrono::seconds panel_time{0};
};

/// Identifies the tag on the reader and reads all that its issue window shows into `tag`, whose type the link then
/// speaks to.
OlderTagRead read_older_tag(TAG_INFO& tag, ExchangeReport& report);

/// Fetches the configuration block of `tag`.
CommandResult<QByteArray> Read_Config_Block(const TAG_INFO& tag, ExchangeReport& report);

/// Decodes a configuration block that Read_Config_Block() fetched into `tag`.
TAG_COMMAND_STATUS Decode_Config_Block(const QByteArray& block, TAG_INFO& tag);

/// A manifest that the tag does not deliver stays empty, which is no failure; one that it delivers short is.
TAG_COMMAND_STATUS Read_Owner_Manifest(TAG_INFO& tag, ExchangeReport& report);

/// The scaling, units and descriptor of a process tag.
TAG_COMMAND_STATUS Read_Engineering_Block(TAG_INFO& tag, ExchangeReport& report);

} // namespace zento
