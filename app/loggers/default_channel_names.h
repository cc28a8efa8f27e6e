#pragma once

#include <QString>

#include <array>

/// The names that a 1-Wire logger's channels are given at a read, which the tag file stores in the language of the
/// moment.
namespace zento {

struct Graph_Information;
struct Logger;

/// Their section and keys in the language files, by channel.
inline constexpr const char* default_channel_name_section = "READ_BUTTON";
inline constexpr std::array<const char*, 4> default_channel_name_keys{"TEMPERATURE", "HUMIDITY", "DEW_POINT",
                                                                      "ABSOLUTE_HUMIDITY"};

/// Shows each channel name that is such a default, in whichever of the languages it was stored, in the language in
/// force. A name that the user gave stays as it is.
void show_default_channel_names_in_language(Logger& logger);

/// A channel's name as it is shown: the one it was given, or for none or the stored default "CH1", the short name of
/// channel `channel` (from 1) in the language in force.
QString shown_channel_name(const Graph_Information& info, int channel);
/// The short name of channel `channel` in the language in force, "CH1".
QString short_channel_name(int channel);

} // namespace zento
