#pragma once

class QString;

namespace zento {

/// Creates the folders of the settings and records, or raises a Failure.
void create_data_folders();

/// The folder that every start empties.
QString scratch_folder();

/// Clears away the scratch files of the last run and creates the folders that output goes to.
void reset_scratch_folders();

/// Creates the default folder of the tag files with its subfolders.
void create_default_logger_folders();

/// Proves that the configured folder of the tag files can be written. False, after a warning, when it cannot.
bool check_logger_file_folder();

void warn_no_write_access(const QString& folder);

} // namespace zento
