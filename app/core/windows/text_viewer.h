#pragma once

#include <QString>

namespace zento {

/// Opens a file in the program that the desktop gives plain text to. False, after a message, when that cannot be done:
/// `failure_text` when there is no such program or it did not start.
bool show_text_file(const QString& path, const QString& failure_text);

/// That no text viewer is available.
QString text_viewer_missing_text();

/// Opens a folder in the user's file manager, or says why it cannot.
bool show_folder(const QString& path);

} // namespace zento
