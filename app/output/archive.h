#pragma once

#include "platform/dates.h"

#include <QDate>
#include <QString>

#include <vector>

namespace zento {

struct TagFileEntry {
    QString name;
    QDate modified;
};

/// The tag files that lie directly in a folder, by name.
std::vector<TagFileEntry> list_tag_files(const QString& folder);

QString archive_folder(const QString& logger_file_folder);

/// The name of a tag file's copy that is made at `moment`.
QString Make_Archive_Name(const QString& file_name, DayNumber moment);

/// Moves a tag file into the existing archive folder. The source goes only once a complete copy compares equal;
/// on any `Failure` it is still there, and read-only.
void archive_tag_file(const QString& logger_file_folder, const QString& file_name, DayNumber moment);

} // namespace zento
