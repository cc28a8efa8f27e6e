#pragma once

#include <QString>

namespace zento {

/// Opens a file in the user's text viewer. False, after a message that ends in `detail`, when that cannot be done.
bool show_text_file(const QString& path, const QString& detail = {});

} // namespace zento
