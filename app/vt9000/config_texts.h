#pragma once

#include "app/core/texts.h"

namespace zento {

/// A caption or message of the VT9000 configuration.
inline QString config_text(const QString& key)
{
    return language_text("VT9000_ISSUE_FORM", key);
}

/// Such as "Channel 3".
inline QString channel_title(int number)
{
    return config_text("ChannelTitle") + ' ' + QString::number(number);
}

} // namespace zento
