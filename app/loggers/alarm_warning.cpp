#include "app/loggers/alarm_warning.h"

namespace zento {

QStringList alarmed_channels(const Logger& logger)
{
    QStringList names;
    int number = 0;
    for (const Graph_Information& channel : logger.Graph_Info) {
        const QString name = "CH" + QString::number(++number);
        if (!channel.ShowOnGraph || !channel.AlarmsEnabled || !channel.AlarmOccured)
            continue;
        const bool named = !channel.Descriptor.trimmed().isEmpty() && channel.Descriptor != name;
        names << (named ? name + "  (" + channel.Descriptor + ")" : name);
    }
    return names;
}

} // namespace zento
