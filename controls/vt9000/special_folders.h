#pragma once

#include <QString>

namespace zento::vt9000 {

/// The special folders that have a counterpart on this system.
enum CSIDL_PARAMS : int {
    CSIDL_DESKTOP = 0,
    CSIDL_PERSONAL = 5,
    CSIDL_DESKTOPDIRECTORY = 16,
    CSIDL_APPDATA = 26,
    CSIDL_LOCAL_APPDATA = 28,
    CSIDL_COMMON_APPDATA = 35,
    CSIDL_COMMON_DOCUMENTS = 46,
};

/// The path of a special folder; empty for any other.
QString get_windows_folder(CSIDL_PARAMS nFolder);

} // namespace zento::vt9000
