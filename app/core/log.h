#pragma once

#include <QString>

namespace zento {

/// The path of Zento_LOG.TXT.
QString log_file_path();

/// Appends the local date and time and `text` to the log. A line that cannot be written is lost silently.
void Append_Log_Line(const QString& text);

/// Appends a line of hyphens.
void log_separator();

/// Leaves the log empty and deletes the logs of the program's earlier names.
void reset_log();

} // namespace zento
