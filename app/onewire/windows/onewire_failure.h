#pragma once

#include <QString>

namespace zento {

/// Shows why a 1-Wire logger could not be read, with a hint at its battery where the fault suggests that.
void show_1wire_failure(const QString& text);

} // namespace zento
