#include "platform/user_settings.h"

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <QFile>
#include <QSettings>

namespace zento {
namespace {

QString settings_path()
{
    return config_folder() + "/user.ini";
}

QSettings open_settings()
{
    return QSettings(settings_path(), QSettings::IniFormat);
}

} // namespace

QString user_setting(const QString& section, const QString& key, const QString& fallback)
{
    if (private_file_trust(settings_path()) == FileTrust::Refused)
        return fallback;
    return open_settings().value(section + u'/' + key, fallback).toString();
}

QString refused_user_settings_file()
{
    return private_file_trust(settings_path()) == FileTrust::Refused ? settings_path() : QString();
}

bool set_user_setting(const QString& section, const QString& key, const QString& value)
{
    // Nor is one that others may change written: the settings library would write what a link leads to.
    if (private_file_trust(settings_path()) == FileTrust::Refused)
        return false;
    try {
        make_folder(config_folder());
    } catch (const Failure&) {
        return false;
    }
    QSettings settings = open_settings();
    settings.setValue(section + u'/' + key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return false;
    // The settings library makes its files as the umask says, and these are the user's alone.
    QFile::setPermissions(settings_path(), QFile::ReadOwner | QFile::WriteOwner);
    // The settings file is replaced by a new one, whose name lasts through a power cut only once its folder is synced.
    try {
        sync_file(settings_path());
        sync_folder(config_folder());
        return true;
    } catch (const Failure&) {
        return false;
    }
}

} // namespace zento
