#include "app/core/windows/text_viewer.h"

#include "app/core/messages.h"
#include "app/core/texts.h"
#include "platform/desktop.h"

#include <QFileInfo>

namespace zento {

bool show_text_file(const QString& path)
{
    if (open_file(path))
        return true;
    // A viewer that the desktop does not have, or one that would not start, is named as such.
    const bool missing_viewer = QFileInfo(path).isFile() && !can_show(path);
    show_warning(language_text("GENERIC_ERRORS", missing_viewer ? "NO_VIEWER" : "CANNOT_OPEN") + '\n' + path);
    return false;
}

bool show_folder(const QString& path)
{
    if (open_folder(path))
        return true;
    const bool missing_viewer = QFileInfo(path).isDir() && !can_show_folders();
    show_warning(language_text("GENERIC_ERRORS", missing_viewer ? "NO_VIEWER" : "CANNOT_OPEN") + '\n' + path);
    return false;
}

} // namespace zento
