#include "platform/desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace zento {
namespace {

UrlOpener url_opener;

bool open_url(const QUrl& url)
{
    return url_opener ? url_opener(url) : QDesktopServices::openUrl(url);
}

bool has_viewer(const QString& path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    return url_opener || std::ranges::any_of(QStringList(type.name()) + type.allAncestors(), desktop_has_program_for);
}

} // namespace

bool desktop_has_program_for(const QString& mime_type)
{
    QProcess query;
    query.start("xdg-mime", {"query", "default", mime_type});
    const bool answered = query.waitForFinished() && query.exitCode() == 0;
    return !answered || !query.readAllStandardOutput().trimmed().isEmpty();
}

bool open_file(const QString& path)
{
    return QFileInfo(path).isFile() && has_viewer(path) && open_url(QUrl::fromLocalFile(path));
}

bool open_folder(const QString& path)
{
    return QFileInfo(path).isDir() && open_url(QUrl::fromLocalFile(path));
}

bool open_link(const QString& address)
{
    return open_url(QUrl(address));
}

UrlOpener set_url_opener(UrlOpener opener)
{
    return std::exchange(url_opener, std::move(opener));
}

} // namespace zento
