#pragma once

#include "app/loggers/legacy_tag.h"

#include <span>

namespace zento {

/// The export of a legacy tag: its settings, then one line for each reading. Lines end in CR LF.
QString tag_csv_text(const TAG_INFO& tag, std::span<const TAG_READING> readings);

/// Exports the legacy tag on show. False after a warning, with an older file of that name intact.
bool Write_Tag_CSV(const QString& path);

/// Asks where to export the legacy tag on show, and says how it went.
void Export_Tag_File_CSV();

} // namespace zento
