#pragma once

#include "platform/dates.h"

#include <QString>

#include <optional>

namespace zento {

enum SpecialFolder : int { FOLDER_DESKTOP = 0, FOLDER_DOCUMENTS = 5, FOLDER_COMMON_APP_DATA = 35 };

/// What a caller tells the user, with the warning icon, of a number that names no special folder.
inline const QString invalid_folder_text = QStringLiteral("An invalid folder ID was specified");

/// The folder's path without a trailing slash; nothing for a number that names none (every caller passes one of the
/// numbers above).
std::optional<QString> Get_Special_Folder(int folder);
QString Get_Desktop_Folder();

enum class MakeDirsResult { Done = 0, RelativePath = 1, NotCreated = 3, LooksLikeFile = 4, InvalidPath = 5 };

/// Creates every missing level of an absolute folder path.
MakeDirsResult Make_Dirs(const QString& path);

/// Whether a file can be created in the folder. Leaves nothing behind and touches no existing file.
bool Test_Folder_Write_Access(const QString& folder);

/// When a tag file was last changed, 0 on failure. The file is left read-only.
DayNumber Get_File_Modified_Date(const QString& name, const QString& folder);

/// The root of the file system that holds the system's own files.
QString Get_Windows_Drive();
/// The bytes that the user may still write on the file system of a path; 0 when it cannot be asked.
qint64 Get_Disk_Free_Bytes(const QString& path);
/// The files directly in a folder; 0 when it does not exist.
int Count_Folder_Files(const QString& folder);
/// "[", the label of the file system that holds `path`, and "]". `path` becomes the root of that file system.
QString Get_Drive_Volume_Label(QString& path);

QString Reverse_Text(const QString& text);
/// What follows the last folder separator; the whole text when there is none.
QString File_Name_From_Path(const QString& path);
/// The text up to the first character with this code; the whole text when there is none.
QString Cut_At_Char(const QString& text, char16_t code);
/// A folder path with its trailing separator; "/" for an empty one.
QString Add_Backslash(const QString& path);

/// The user's folder for temporary files, with a trailing separator.
QString Get_Temp_Path();
/// A new, empty, uniquely named file in that folder, which the caller removes. A file that cannot be made raises.
QString Get_Temp_File_Name();

/// Marks a tag file read-only again once an operation on it has ended, which also ends the busy flag of the store.
void Set_Files_Read_Only(const QString& path);

} // namespace zento
