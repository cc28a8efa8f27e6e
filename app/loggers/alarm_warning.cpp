/*
 * Lists the channels to warn about from their flags, and tests readings against the limits to tell
 * whether a flag stands alone.
 */
#include "app/loggers/alarm_warning.h"

#include "app/loggers/default_channel_names.h"

#include <algorithm>

namespace zento {

QStringList alarmed_channels(const Logger& logger)
{
    QStringList names;
    int number = 0;
    for (const Graph_Information& channel : logger.Graph_Info) {
        // Counted before any channel is skipped, so the second channel stays number 2 when the
        // first is hidden.
        ++number;
        if (!channel.ShowOnGraph || !channel.AlarmsEnabled || !channel.AlarmOccured)
            continue;
        const QString name = short_channel_name(number);
        const QString given = shown_channel_name(channel, number);
        names << (given != name ? name + "  (" + given + ")" : name);
    }
    return names;
}

bool crosses_a_limit(const Graph_Information& channel, std::span<const float> readings)
{
    // A reading equal to a limit does not cross it, and an empty span crosses nothing.
    return std::ranges::any_of(readings,
                               [&](float value) { return value < channel.AlarmLo || value > channel.AlarmHi; });
}

bool alarm_only_flagged(const Graph_Information& channel, std::span<const float> readings)
{
    return channel.AlarmsEnabled && channel.AlarmOccured && !crosses_a_limit(channel, readings);
}

} // namespace zento
