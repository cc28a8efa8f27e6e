#pragma once

#include <QString>

/// The folder, inside the logger-file folder, to which damaged tag files are moved. Nothing is ever deleted.
namespace zento {

bool lies_in_bad_files(const QString& path);

/// Where a damaged file goes if it is moved now.
QString bad_file_target(const QString& path);

/// Never overwrites. Raises a `Failure`, and leaves the file where it is, when it cannot be moved.
void move_to_bad_files(const QString& path, const QString& target);

} // namespace zento
