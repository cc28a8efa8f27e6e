#include "platform/desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include <utility>

namespace zento {
namespace {

UrlOpener url_opener;

bool open_url(const QUrl& url)
{
    return url_opener ? url_opener(url) : QDesktopServices::openUrl(url);
}

} // namespace

bool open_file(const QString& path)
{
    return QFileInfo(path).isFile() && open_url(QUrl::fromLocalFile(path));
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
