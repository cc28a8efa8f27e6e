#pragma once

#include <QVersionNumber>

namespace zento {

/// The version of the program and of its controls: major, minor and revision.
QVersionNumber zento_version();

} // namespace zento
