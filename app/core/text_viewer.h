#pragma once

#include <QString>

namespace zento {

/// Opens a file in the user's text viewer. False, after a message that names the file and says whether no viewer is
/// installed, when that cannot be done.
bool show_text_file(const QString& path);

} // namespace zento
