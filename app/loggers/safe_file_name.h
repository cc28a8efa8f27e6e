#pragma once

#include <QString>

namespace zento {

/// A text from a device, made fit to go into a file name: slashes, backslashes and control characters become "_".
QString safe_file_name(QString text);

} // namespace zento
