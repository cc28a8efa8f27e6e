#pragma once

#include "app/loggers/logger.h"
#include "app/store/row_layout.h"
#include "app/store/tag_file_formats.h"

#include <span>

/// The two small tables of a tag file, which hold a download's title and comments, and its horizontal lines.
namespace zento {

/// Twelve columns for each channel.
void add_comment_blocks(RowLayout& row, std::span<Graph_Information> channels);

std::vector<Column> comment_table_columns(const TAG_FILE_CANDIDATE& format);
std::vector<Column> line_table_columns(const TAG_FILE_CANDIDATE& format);

/// Also tidies the logger: a comment slot without a text loses its index and its label position.
Record comment_record(Logger& logger, const QString& graph_title, const TAG_FILE_CANDIDATE& format);
Record line_record(const Logger& logger, const TAG_FILE_CANDIDATE& format);

/// The id of the first row of a table that belongs to this download: the same serial number and exactly the same
/// issue time.
std::optional<std::int64_t> find_download(const Database& database, const QString& table, const Logger& logger);

/// The row of one of the small tables that belongs to this download: nothing when it has none, or it cannot be read,
/// so that a download opens without its comments or lines.
std::optional<Record> annotation_row(const Database& database, const QString& table, const Logger& logger);

/// Copies the stored comments into the logger and returns the stored title. Nothing when the download has no row.
std::optional<QString> Load_Comments(const Database& database, Logger& logger);

/// Replaces the values of the logger's `HorzLine_Info` with the stored ones, if there are any.
void Load_Horizontal_Lines(const Database& database, Logger& logger, const TAG_FILE_CANDIDATE& format);

/// The stored title of a download; empty when it has none.
QString Get_Comment_Text(const Database& database, DayNumber issued, const QString& serial_no);
/// The same, where a title of a single NUL, which older saves wrote for "no title", counts as none.
QString Get_Graph_Title(const Database& database, DayNumber issued, const QString& serial_no);

} // namespace zento
