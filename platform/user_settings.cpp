#include "platform/user_settings.h"

#include "platform/folders.h"

#include <QSettings>

namespace zento {
namespace {

QSettings open_settings()
{
    return QSettings(config_folder() + "/user.ini", QSettings::IniFormat);
}

} // namespace

QString user_setting(const QString& section, const QString& key, const QString& fallback)
{
    return open_settings().value(section + u'/' + key, fallback).toString();
}

bool set_user_setting(const QString& section, const QString& key, const QString& value)
{
    QSettings settings = open_settings();
    settings.setValue(section + u'/' + key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace zento
