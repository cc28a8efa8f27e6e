#include "app/core/windows/text_viewer.h"

#include "app/core/messages.h"
#include "app/core/texts.h"
#include "platform/desktop.h"

#include <QFileInfo>

namespace zento {

namespace {

constexpr int no_text_viewer_text = 348;

} // namespace

bool show_text_file(const QString& path, const QString& failure_text)
{
    if (!QFileInfo(path).isFile()) {
        show_warning(language_text("GENERIC_ERRORS", "CANNOT_OPEN") + '\n' + path);
        return false;
    }
    if (open_in_text_viewer(path))
        return true;
    show_message(failure_text);
    return false;
}

QString text_viewer_missing_text()
{
    return resource_text(no_text_viewer_text);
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
