#pragma once

#include "controls/vt9000/channel_setup.h"

#include <vector>

/// What a channel set-up asks of the logger that it cannot do as asked.
namespace zento {

/// The channels, CH1 to CH8, that are logged with an alarm whose high level is not above its low one.
std::vector<int> channels_with_crossed_alarms(const vt9000::CHANNEL_SETUP& setup);

enum class LevelKind { AlarmHigh, AlarmLow, TriggerHigh, TriggerLow };

/// A level that the logger holds as a count over its input's range, and that lies outside that range.
struct LevelBeyondRange {
    int channel = 0;
    LevelKind kind = LevelKind::AlarmHigh;
    float chosen = 0; ///< in the channel's units, temperatures in °C
    float sent = 0;   ///< the nearest level that the logger can hold
};

/// The levels in use, of logged channels, that the logger would receive as the end of their input's range.
std::vector<LevelBeyondRange> levels_beyond_range(const vt9000::CHANNEL_SETUP& setup);

} // namespace zento
