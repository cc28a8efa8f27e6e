#pragma once

#include <QString>

namespace zento {

/// Exports the legacy tag on show. False after a warning, with an older file of that name intact.
bool Write_Tag_CSV(const QString& path);

/// Asks where to export the legacy tag on show, and says how it went.
void Export_Tag_File_CSV();

} // namespace zento
