#include "app/loggers/alarm_warning.h"

#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/loggers/device_collection.h"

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

void Show_Channel_Alarm_Warning()
{
    if (Graph_Load_Failed || !shown_logger())
        return;
    const QStringList channels = alarmed_channels(*shown_logger());
    if (!channels.isEmpty())
        show_information(language_text("ALARM", "ALARMWARNING") + "\n\n" + channels.join('\n') + '\n');
}

} // namespace zento
