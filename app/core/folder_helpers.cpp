#include "app/core/folder_helpers.h"

#include "app/core/messages.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryFile>

namespace zento {

QString Get_Special_Folder(int folder)
{
    switch (folder) {
    case FOLDER_DESKTOP:
        return desktop_folder();
    case FOLDER_DOCUMENTS:
        return documents_folder();
    case FOLDER_COMMON_APP_DATA:
        return data_folder();
    default:
        show_warning("An invalid folder ID was specified");
        return {};
    }
}

QString Get_Desktop_Folder()
{
    return Get_Special_Folder(FOLDER_DESKTOP);
}

MakeDirsResult Make_Dirs(const QString& path)
{
    if (path.contains(QChar::Null))
        return MakeDirsResult::InvalidPath;
    if (QDir::isRelativePath(path))
        return MakeDirsResult::RelativePath;

    const QFileInfo folder(QDir::cleanPath(path));
    if (folder.isDir())
        return MakeDirsResult::Done;
    if (folder.fileName().contains('.'))
        return MakeDirsResult::LooksLikeFile;
    try {
        make_folder(folder.filePath());
        return MakeDirsResult::Done;
    } catch (const Failure&) {
        return MakeDirsResult::NotCreated;
    }
}

bool Test_Folder_Write_Access(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    try {
        const StagedFile probe(QDir(folder).filePath("write-test"));
        return true;
    } catch (const Failure&) {
        return false;
    }
}

DayNumber Get_File_Modified_Date(const QString& name, const QString& folder)
{
    const QString path = QDir(folder).filePath(name);
    const QDateTime modified = QFileInfo(path).lastModified();
    set_read_only(path, true);
    return modified.isValid() ? day_number(modified.date(), modified.time()) : 0;
}

} // namespace zento
