#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>

namespace zento {
namespace {

QString in_home_or(const QString& subfolder, QStandardPaths::StandardLocation location)
{
    const QString home = qEnvironmentVariable("ZENTO_HOME");
    if (home.isEmpty())
        return QStandardPaths::writableLocation(location);
    return QDir::cleanPath(QDir(home).absoluteFilePath(subfolder));
}

} // namespace

QString data_folder()
{
    return in_home_or(".", QStandardPaths::GenericDataLocation);
}

QString program_folder()
{
    return data_folder() + "/Orvik/Zento";
}

QString config_folder()
{
    return program_folder() + "/Config";
}

QString documents_folder()
{
    return in_home_or("Documents", QStandardPaths::DocumentsLocation);
}

QString desktop_folder()
{
    return in_home_or("Desktop", QStandardPaths::DesktopLocation);
}

QString installed_data_folder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/zento");
}

QString path_ignoring_case(const QString& folder, const QString& name)
{
    QString as_given = QDir(folder).filePath(name);
    if (QFileInfo::exists(as_given))
        return as_given;

    for (QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden); entries.hasNext();) {
        QString path = entries.next();
        if (entries.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return path;
    }
    return as_given;
}

} // namespace zento
