#pragma once

#include <QString>

#include <functional>

class QUrl;

namespace zento {

/// Shows a file or a folder in the program that the desktop has for it. False when it is missing or nothing started.
bool open_file(const QString& path);
bool open_folder(const QString& path);

/// Shows a web address in the user's browser.
bool open_link(const QString& address);

/// Takes the desktop's place (empty: gives it back) and returns the opener that it replaces. For tests.
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener set_url_opener(UrlOpener opener);

} // namespace zento
