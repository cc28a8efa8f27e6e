#pragma once

#include <QString>

namespace zento {

/// A text from a device, made a plain name for a file in a given folder: control and format characters (such as
/// right-to-left overrides and zero-width spaces) and line separators are dropped; slashes, backslashes, "..", "$"
/// and "`" become "_", and so does a leading dot or dash. Never empty.
QString safe_file_name(const QString& text);

} // namespace zento
