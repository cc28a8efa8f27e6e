#pragma once

#include <QString>

#include <functional>

class QUrl;

namespace zento {

/// False when the desktop says that it has no program for a MIME type. Its launchers find that out too late to ask
/// them.
bool desktop_has_program_for(const QString& mime_type);

/// Shows a file or a folder in the program that the desktop has for it. False when it is missing or nothing started.
bool open_file(const QString& path);
bool open_folder(const QString& path);

/// Shows a web address in the user's browser.
bool open_link(const QString& address);

/// Takes the desktop's place (empty: gives it back) and returns the opener that it replaces. For tests.
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener set_url_opener(UrlOpener opener);

} // namespace zento
