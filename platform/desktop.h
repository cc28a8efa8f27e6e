#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QUrl;

namespace zento {

/// False when the desktop says that it has no program for a MIME type. Its launchers find that out too late to ask
/// them.
bool desktop_has_program_for(const QString& mime_type);

/// Whether a web browser is installed.
bool can_browse();

/// Whether the desktop has a program that shows this file, or folders.
bool can_show(const QString& path);
bool can_show_folders();

/// Shows a file or a folder in the program that the desktop has for it. False when it is missing or nothing started.
bool open_file(const QString& path);
bool open_folder(const QString& path);

/// The program that the desktop gives plain text to, and its arguments, to show `path` whatever its own type. Nothing
/// when there is none, or it takes no file.
std::optional<QStringList> text_viewer_command(const QString& path);

/// Shows a file in that program. False when the file is missing, there is no such program or it did not start.
bool open_in_text_viewer(const QString& path);

/// Shows a web address in the user's browser. False when there is none, or it did not start.
bool open_link(const QString& address);

/// Takes the desktop's place (empty: gives it back) and returns the opener that it replaces. For tests.
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener set_url_opener(UrlOpener opener);

} // namespace zento
