#include "platform/desktop.h"

#include <QDesktopServices>
#include <QFile>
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

/// The desktop entry of the program that the desktop gives a type to, empty when it has none; nothing when it cannot
/// be asked.
std::optional<QString> default_program_for(const QString& mime_type)
{
    QProcess query;
    query.start("xdg-mime", {"query", "default", mime_type});
    if (!query.waitForFinished() || query.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(query.readAllStandardOutput()).section('\n', 0, 0).trimmed();
}

/// Where a desktop entry is kept. A dash in its name may stand for a subfolder of the applications folder.
QString desktop_entry_file(const QString& entry)
{
    if (entry.contains('/'))
        return {};
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        QString name = entry;
        for (qsizetype dash = 0; dash >= 0; dash = name.indexOf('-', dash + 1)) {
            if (dash > 0)
                name[dash] = '/';
            if (QFileInfo(folder + '/' + name).isFile())
                return folder + '/' + name;
        }
    }
    return {};
}

struct DesktopEntry {
    QString command;
    bool in_terminal = false;
};

DesktopEntry read_desktop_entry(const QString& path)
{
    QFile file(path);
    DesktopEntry entry;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    bool in_main_group = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith('[')) {
            in_main_group = line == "[Desktop Entry]";
        } else if (in_main_group && line.contains('=')) {
            const QString key = line.section('=', 0, 0).trimmed();
            const QString value = line.section('=', 1).trimmed();
            if (key == "Exec")
                entry.command = value;
            else if (key == "Terminal")
                entry.in_terminal = value == "true";
        }
    }
    return entry;
}

/// The program and its arguments, with `path` in place of the codes for a file; nothing when the command takes no
/// file, since the file would then not be shown.
std::optional<QStringList> command_for_file(const QString& command, const QString& path)
{
    QStringList arguments;
    QString argument;
    bool quoted = false;
    bool was_quoted = false;
    bool takes_file = false;
    const auto end_argument = [&] {
        if (!argument.isEmpty() || was_quoted)
            arguments << argument;
        argument.clear();
        was_quoted = false;
    };
    for (qsizetype at = 0; at < command.size(); ++at) {
        const QChar c = command[at];
        if (quoted && c == '"') {
            quoted = false;
        } else if (quoted && c == '\\' && at + 1 < command.size()) {
            argument += command[++at];
        } else if (c == '"') {
            quoted = was_quoted = true;
        } else if (c.isSpace() && !quoted) {
            end_argument();
        } else if (c == '%' && at + 1 < command.size()) {
            const QChar code = command[++at];
            if (code == '%')
                argument += '%';
            else if (code == 'f' || code == 'F')
                argument += path;
            else if (code == 'u' || code == 'U')
                argument += QUrl::fromLocalFile(path).toString();
            // The other codes stand for the entry's own name and icon, or are no longer used.
            takes_file = takes_file || QString("fFuU").contains(code);
        } else {
            argument += c;
        }
    }
    end_argument();
    if (!takes_file || arguments.isEmpty())
        return std::nullopt;
    return arguments;
}

} // namespace

bool desktop_has_program_for(const QString& mime_type)
{
    const std::optional<QString> program = default_program_for(mime_type);
    return !program || !program->isEmpty();
}

std::optional<QStringList> text_viewer_command(const QString& path)
{
    const std::optional<QString> program = default_program_for("text/plain");
    const QString entry_file = program ? desktop_entry_file(*program) : QString();
    if (entry_file.isEmpty())
        return std::nullopt;
    const DesktopEntry entry = read_desktop_entry(entry_file);
    std::optional<QStringList> command = command_for_file(entry.command, path);
    if (command && entry.in_terminal) {
        const QString terminal = QStandardPaths::findExecutable("x-terminal-emulator");
        if (terminal.isEmpty())
            return std::nullopt;
        *command = QStringList{terminal, "-e"} + *command;
    }
    return command;
}

bool open_in_text_viewer(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    if (url_opener)
        return url_opener(QUrl::fromLocalFile(path));
    const std::optional<QStringList> command = text_viewer_command(path);
    return command && QProcess::startDetached(command->front(), command->mid(1));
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
