/*
 * Finds alarm levels that cross, and levels that do not fit the logger's count range, in a channel
 * set-up. Both checks walk the channel table and skip what is not in use, so a switched-off alarm
 * or trigger is not reported whatever its values.
 */
#include "app/vt9000/level_checks.h"

#include "controls/vt9000/scaled_value.h"

#include <algorithm>

namespace zento {
namespace {

using namespace vt9000;

struct LevelField {
    LevelKind kind;
    // Reached in two steps: `channel.*level` gives the channel's own field, and `setup.*` that
    // field gives the number.
    float CHANNEL_SETUP::*ChannelFields::*level;
};

constexpr LevelField level_fields[] = {
    {LevelKind::AlarmHigh, &ChannelFields::alarm_hi},
    {LevelKind::AlarmLow, &ChannelFields::alarm_lo},
    {LevelKind::TriggerHigh, &ChannelFields::trig_hi},
    {LevelKind::TriggerLow, &ChannelFields::trig_lo},
};

bool is_in_use(const CHANNEL_SETUP& setup, const ChannelFields& channel, LevelKind kind)
{
    const bool alarm = kind == LevelKind::AlarmHigh || kind == LevelKind::AlarmLow;
    return setup.*channel.enabled && setup.*(alarm ? channel.alarm_enabled : channel.trig_start);
}

} // namespace

std::vector<int> channels_with_crossed_alarms(const CHANNEL_SETUP& setup)
{
    std::vector<int> channels;
    for (const ChannelFields& channel : channel_fields) {
        // Equal levels count as crossed: 40 over 40 is reported. Asking for one alarm kind is
        // enough, as both share a switch.
        if (is_in_use(setup, channel, LevelKind::AlarmHigh) && setup.*channel.alarm_hi <= setup.*channel.alarm_lo)
            channels.push_back(channel.number);
    }
    return channels;
}

std::vector<LevelBeyondRange> levels_beyond_range(const CHANNEL_SETUP& setup)
{
    std::vector<LevelBeyondRange> levels;
    for (const ChannelFields& channel : channel_fields) {
        const All_Input_Types type = channel.input_type(setup);
        const All_Input_Linearisation linearisation = channel.linearisation(setup);
        for (const LevelField& field : level_fields) {
            if (!is_in_use(setup, channel, field.kind))
                continue;
            const float chosen = setup.*(channel.*field.level);
            const int count = SingleToScaledInteger(chosen, type, linearisation);
            if (count >= 0 && count <= full_scale_count)
                continue;
            // A count of -5 is clamped to 0 and turned back into the level that 0 stands for.
            const float sent = ScaledIntegerToSingle(std::clamp(count, 0, full_scale_count), type, linearisation);
            levels.push_back({channel.number, field.kind, chosen, sent});
        }
    }
    return levels;
}

} // namespace zento
