/*
 * Helpers for folders, drives, path texts and temporary files, mostly thin layers over Qt and the
 * platform functions. Most failures come back as plain results, such as an empty optional, false
 * or 0, but Get_Temp_File_Name throws. The path functions look for forward slashes, as Qt writes
 * them. Two calls that read as queries also change something: Get_File_Modified_Date asks for the
 * file to be made read-only, and Get_Drive_Volume_Label overwrites its argument.
 */
#include "app/core/folder_helpers.h"

#include "app/core/settings.h"
#include "app/core/store_busy.h"
#include "controls/wininfo/win_info.h"
#include "platform/failure.h"
#include "platform/failure_numbers.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <QDateTime>
#include <QDir>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <algorithm>

namespace zento {

std::optional<QString> Get_Special_Folder(int folder)
{
    switch (folder) {
    case FOLDER_DESKTOP:
        return desktop_folder();
    case FOLDER_DOCUMENTS:
        return documents_folder();
    case FOLDER_COMMON_APP_DATA:
        return data_folder();
    default:
        return std::nullopt;
    }
}

QString Get_Desktop_Folder()
{
    return Get_Special_Folder(FOLDER_DESKTOP).value_or(QString());
}

MakeDirsResult Make_Dirs(const QString& path)
{
    if (path.contains(QChar::Null))
        return MakeDirsResult::InvalidPath;
    if (QDir::isRelativePath(path))
        return MakeDirsResult::RelativePath;

    // cleanPath drops a trailing slash, which would leave fileName() empty and defeat the test for
    // a dot.
    const QFileInfo folder(QDir::cleanPath(path));
    if (folder.isDir())
        return MakeDirsResult::Done;
    // Only a folder still to be made gets here, and only its last part is tested: /data/v1.2 is
    // refused, /data/v1.2/logs is not.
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
        // The probe is never written to; a Failure from its construction is the whole test.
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
    // A file that does not exist has no valid time and gives 0.
    return modified.isValid() ? day_number(modified.date(), modified.time()) : 0;
}

QString Get_Windows_Drive()
{
    return QStorageInfo(wininfo::VelWinInfo::Get_Windows_Folder()).rootPath();
}

qint64 Get_Disk_Free_Bytes(const QString& path)
{
    // An unknown amount also gives 0, so 0 need not mean a full disk.
    return std::max<qint64>(free_bytes(path).value_or(0), 0);
}

int Count_Folder_Files(const QString& folder)
{
    // Hidden and system files count; subfolders and their contents do not.
    return int(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).size());
}

QString Get_Drive_Volume_Label(QString& path)
{
    const QStorageInfo storage(path);
    path = storage.rootPath();
    return '[' + storage.name() + ']';
}

QString Reverse_Text(const QString& text)
{
    QString reversed = text;
    std::ranges::reverse(reversed);
    return reversed;
}

QString File_Name_From_Path(const QString& path)
{
    // Without a slash lastIndexOf gives -1, so the text is taken from 0 and returned whole.
    return path.mid(path.lastIndexOf('/') + 1);
}

QString Cut_At_Char(const QString& text, char16_t code)
{
    // If the character is absent, left(-1) returns the whole text.
    return text.left(text.indexOf(QChar(code)));
}

QString Add_Backslash(const QString& path)
{
    return path.endsWith('/') ? path : path + '/';
}

QString Get_Temp_Path()
{
    return Add_Backslash(QDir::tempPath());
}

QString Get_Temp_File_Name()
{
    QTemporaryFile file(Get_Temp_Path() + "ZenXXXXXX.tmp");
    // The file must outlive this object to keep its name reserved, so removing it falls to the
    // caller.
    file.setAutoRemove(false);
    if (!file.open())
        throw Failure(path_not_found, "Zento", file.errorString() + ": " + Get_Temp_Path());
    return file.fileName();
}

void Set_Files_Read_Only(const QString& path)
{
    db_busy = false;
    set_read_only(path, true);
}

} // namespace zento
