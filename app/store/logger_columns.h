#pragma once

#include "app/loggers/logger.h"
#include "app/store/row_layout.h"
#include "app/store/tag_file_formats.h"

#include <memory>

/// The columns of `Logger_Table` in the files of the multi-channel loggers.
namespace zento {

inline const QString issued_column = QStringLiteral("Issued_DateTime");
inline const QString times_column = QStringLiteral("LOGGED_DATA_X");
inline const QString times_check_column = QStringLiteral("DATE_CHECK");
inline const QString reader_log_column = QStringLiteral("READER_LOG");
/// The one log string of the old 1-Wire temperature files.
inline const QString old_log_column = QStringLiteral("Temperature_log");

QString serial_column(int logger_type);
QString values_column(int logger_type, int channel);
QString values_check_column(int logger_type, int channel);

/// Such as "CH3_Lin".
QString channel_column(int channel, const QString& suffix);

/// How many channels a file of this format has columns for.
int stored_channels(const TAG_FILE_CANDIDATE& format);

/// Version 2 of the 1-Wire temperature files keeps its readings in one `Temperature_log` column.
bool has_old_temperature_log(const TAG_FILE_CANDIDATE& format);

std::vector<Column> logger_table_columns(const TAG_FILE_CANDIDATE& format);

/// Everything that is stored of a logger, except its data strings and their checks.
Record logger_record(const Logger& logger, const TAG_FILE_CANDIDATE& format);

/// The logger of a stored record, without its readings, reader log, comments and lines.
std::unique_ptr<Logger> logger_from_record(const Record& record, const TAG_FILE_CANDIDATE& format);

} // namespace zento
