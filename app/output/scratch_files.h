#pragma once

#include <QString>

namespace zento {

/// A file in the program's scratch folder, which is created when it is missing. Raises a `Failure`.
QString scratch_path(const QString& name);

/// Deletes a scratch file. One that stays behind does no harm: the next start-up removes it.
void discard_scratch_file(const QString& name);

} // namespace zento
