#pragma once

#include "platform/database.h"

#include <functional>
#include <optional>

namespace zento {

/// One download, of any format, and how it goes into its tag file.
struct DownloadToSave {
    int logger_type = 0;
    bool has_side_tables = false; ///< the format keeps comments and horizontal lines
    QString file_name;
    QString staging_name;
    QString password;
    std::function<void(Database&)> create_tables;
    std::function<bool(const Database&)> is_stored;
    std::function<void(Database&)> remove;
    std::function<void(Database&)> add;
};

void warn_data_not_saved();

/// Saves a download in its file in the logger-file folder, in place of an earlier copy of it, and tells the user the
/// outcome. Returns the path of the file, or nothing when the download was not saved.
std::optional<QString> save_download(const DownloadToSave& download);

} // namespace zento
