#pragma once

#include <QByteArray>

#include <optional>

/// Reading the settings of an older serial tag into `Current_Tag_Info`. Every step leaves the reason of a failure in
/// the `error_text` of `Tag_Command_Status`.
namespace zento {

/// Identifies the tag on the reader and reads all that its issue window shows.
bool read_older_tag();

/// Fetches the configuration block. A failure, also one that was pending, goes on the status panel.
std::optional<QByteArray> Read_Config_Block();

/// Decodes a configuration block that Read_Config_Block() fetched. A failure, also one that was pending, goes on the
/// status panel.
bool Decode_Config_Block(const QByteArray& block);

/// A manifest that the tag does not deliver stays empty, which is no failure.
bool Read_Owner_Manifest();

/// The scaling, units and descriptor of a process tag.
bool Read_Engineering_Block();

} // namespace zento
