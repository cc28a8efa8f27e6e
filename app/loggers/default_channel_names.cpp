/*
 * Replaces a logger's stored default names with those of the language in force, and picks the name
 * shown for one channel, falling back to a short numbered one.
 */
#include "app/loggers/default_channel_names.h"

#include "app/core/texts.h"
#include "app/loggers/logger.h"

#include <algorithm>

namespace zento {

void show_default_channel_names_in_language(Logger& logger)
{
    if (!logger.names_channels_in_language())
        return;
    // Channels beyond the last key have no default name, so theirs stay untouched.
    const auto channels = std::min(logger.Graph_Info.size(), default_channel_name_keys.size());
    for (std::size_t channel = 0; channel < channels; ++channel) {
        QString& name = logger.Graph_Info[channel].Descriptor;
        name = in_language_in_force(name, default_channel_name_section, default_channel_name_keys[channel]);
    }
}

QString short_channel_name(int channel)
{
    return language_text("GRAPH_BUTTON_BAR", "CH") + QString::number(channel);
}

QString shown_channel_name(const Graph_Information& info, int channel)
{
    // Loggers and older files store "CH1" where no name was given.
    const QString name = info.Descriptor.trimmed();
    // On channel 3, "ch3" counts as unnamed, but "CH1" there is kept as a given name.
    const bool unnamed = name.isEmpty() || name.compare("CH" + QString::number(channel), Qt::CaseInsensitive) == 0;
    return unnamed ? short_channel_name(channel) : name;
}

} // namespace zento
