#pragma once

#include <QString>

namespace zento {

/// Opens a file in the user's text viewer. False, after a message that names the file and says whether no viewer is
/// installed, when that cannot be done.
bool show_text_file(const QString& path);

/// Opens a folder in the user's file manager, or says why it cannot.
bool show_folder(const QString& path);

} // namespace zento
