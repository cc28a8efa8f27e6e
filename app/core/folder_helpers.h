#pragma once

#include "platform/dates.h"

#include <QString>

namespace zento {

enum SpecialFolder : int { FOLDER_DESKTOP = 0, FOLDER_DOCUMENTS = 5, FOLDER_COMMON_APP_DATA = 35 };

/// The folder's path without a trailing slash. An unknown number is reported and gives an empty text.
QString Get_Special_Folder(int folder);
QString Get_Desktop_Folder();

enum class MakeDirsResult { Done = 0, RelativePath = 1, NotCreated = 3, LooksLikeFile = 4, InvalidPath = 5 };

/// Creates every missing level of an absolute folder path.
MakeDirsResult Make_Dirs(const QString& path);

/// Whether a file can be created in the folder. Leaves nothing behind and touches no existing file.
bool Test_Folder_Write_Access(const QString& folder);

/// When a tag file was last changed, 0 on failure. The file is left read-only.
DayNumber Get_File_Modified_Date(const QString& name, const QString& folder);

} // namespace zento
