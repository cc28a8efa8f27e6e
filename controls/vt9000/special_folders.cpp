/*
 * Maps a folder identifier onto one of the platform layer's folders; several identifiers share a
 * folder, and an unlisted value gives an empty string.
 */
#include "controls/vt9000/special_folders.h"

#include "platform/folders.h"

namespace zento::vt9000 {

QString get_windows_folder(CSIDL_PARAMS nFolder)
{
    switch (nFolder) {
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY:
        return desktop_folder();
    case CSIDL_PERSONAL:
    case CSIDL_COMMON_DOCUMENTS:
        return documents_folder();
    case CSIDL_APPDATA:
    case CSIDL_LOCAL_APPDATA:
    case CSIDL_COMMON_APPDATA:
        return data_folder();
    }
    return {};
}

} // namespace zento::vt9000
