#pragma once

#include "platform/database.h"

#include <functional>

namespace zento {

/// The folder, inside a folder of tag files, that holds the copies in which changes are made.
QString staging_folder(const QString& tag_file_folder);

/// Logs a step of a save together with the file and the logger type that it is about.
void log_file_step(const QString& step, const QString& path, int logger_type);

struct TagFileUpdate {
    QString tag_file;
    QString staging_name;
    QString password;
    bool is_new = false;    ///< start from an empty database instead of a copy of the tag file
    QString replace_failed; ///< the first line of the warning when the tested copy cannot be put in place
    std::function<void(Database&)> change;
};

/// Makes the change in a fresh copy, which is compacted, read back in full and only then renamed over the tag file.
/// Wherever that stops, even by a power cut, the tag file is the old one or the new one.
///
/// False when the tag file is unchanged; the reason has been shown or, for a copy that does not read back, logged.
[[nodiscard]] bool update_tag_file(const TagFileUpdate& update);

/// Whether the file opens with the password and all of its rows can be read.
bool Test_Open_dB(const QString& path, const QString& password);

} // namespace zento
