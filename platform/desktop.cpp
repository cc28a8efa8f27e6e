#include "platform/desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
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

} // namespace

bool desktop_has_program_for(const QString& mime_type)
{
    QProcess query;
    query.start("xdg-mime", {"query", "default", mime_type});
    const bool answered = query.waitForFinished() && query.exitCode() == 0;
    return !answered || !query.readAllStandardOutput().trimmed().isEmpty();
}

bool can_browse()
{
    static constexpr const char* browsers[] = {
        "x-www-browser",    "www-browser",   "firefox",  "firefox-esr", "chromium",
        "chromium-browser", "google-chrome", "epiphany", "konqueror",   "falkon",
        "links2",           "elinks",        "links",    "lynx",        "w3m"};
    if (!qEnvironmentVariableIsEmpty("BROWSER"))
        return true;
    const auto installed = [](const char* name) { return !QStandardPaths::findExecutable(name).isEmpty(); };
    return std::ranges::any_of(browsers, installed) || desktop_has_program_for("x-scheme-handler/https");
}

// The launcher gives a file that it has no program for to a browser, if it finds one. Only a program for the type
// itself counts: the launcher does not look for one of a parent type, so a text editor does not make a web page
// open.
bool can_show(const QString& path)
{
    return desktop_has_program_for(QMimeDatabase().mimeTypeForFile(path).name()) || can_browse();
}

bool open_file(const QString& path)
{
    return QFileInfo(path).isFile() && (url_opener || can_show(path)) && open_url(QUrl::fromLocalFile(path));
}

bool can_show_folders()
{
    return desktop_has_program_for("inode/directory") || can_browse();
}

bool open_folder(const QString& path)
{
    return QFileInfo(path).isDir() && (url_opener || can_show_folders()) && open_url(QUrl::fromLocalFile(path));
}

bool open_link(const QString& address)
{
    return (url_opener || can_browse()) && open_url(QUrl(address));
}

UrlOpener set_url_opener(UrlOpener opener)
{
    return std::exchange(url_opener, std::move(opener));
}

} // namespace zento
