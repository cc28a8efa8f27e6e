#include "app/loggers/alarm_warning.h"

#include "app/loggers/default_channel_names.h"

namespace zento {

QStringList alarmed_channels(const Logger& logger)
{
    QStringList names;
    int number = 0;
    for (const Graph_Information& channel : logger.Graph_Info) {
        ++number;
        if (!channel.ShowOnGraph || !channel.AlarmsEnabled || !channel.AlarmOccured)
            continue;
        const QString name = short_channel_name(number);
        const QString given = shown_channel_name(channel, number);
        names << (given != name ? name + "  (" + given + ")" : name);
    }
    return names;
}

} // namespace zento
