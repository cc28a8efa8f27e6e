#pragma once

#include <QString>

/// Where things live. All paths are absolute and have no "/" at the end; none of these functions creates anything.
namespace zento {

/// $ZENTO_HOME, or else the user's XDG data folder.
QString data_folder();

/// "Orvik/Zento" in the data folder: the log, Res, TEMP, Logger Files, Lang, Config and the like.
QString program_folder();

/// "Config" in the program folder.
QString config_folder();

/// $ZENTO_HOME/Documents, or else the user's Documents.
QString documents_folder();

/// $ZENTO_HOME/Desktop, or else the user's Desktop.
QString desktop_folder();

/// The read-only files that come with the program: language files, help, release notes.
QString installed_data_folder();

/// The path of the folder's entry of that name, in whatever case it is spelt there; with the name as given if absent.
QString path_ignoring_case(const QString& folder, const QString& name);

} // namespace zento
