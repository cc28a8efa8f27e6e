#include "app/store/annotations.h"

#include "app/core/log.h"
#include "app/core/logger_types.h"
#include "app/core/messages.h"
#include "app/core/store_busy.h"
#include "app/loggers/device_collection.h"
#include "app/store/annotation_rows.h"
#include "app/store/tag_file_update.h"
#include "platform/files.h"

#include <QFileInfo>

namespace zento {
namespace {

constexpr int first_version_with_comments = 4;
constexpr int first_early_version_with_comments = 2;

/// Where a download's row of one of the small tables is.
struct StoredRow {
    TAG_FILE_CANDIDATE format;
    QString table;
    std::int64_t id;
};

bool holds_comments(const TAG_FILE_CANDIDATE& format)
{
    const bool early_family = format.logger_type == TYPE_VT9000 || format.logger_type == TYPE_VT64TH;
    return format.file_version >= (early_family ? first_early_version_with_comments : first_version_with_comments);
}

std::optional<StoredRow> search(const QString& path, const QString& table, const Logger& logger,
                                const std::function<bool(const TAG_FILE_CANDIDATE&)>& has_table)
{
    const auto is_candidate = [&](const TAG_FILE_CANDIDATE& format) {
        return format.logger_type == logger.logger_type && has_table(format);
    };
    const std::optional<RecognisedFile> file = recognise_tag_file(path, tag_file_formats(is_candidate));
    if (!file)
        throw Failure(database_wrong_password, "Database", "Not a valid password.");

    const std::optional<std::int64_t> id = find_download(file->database, table, logger);
    if (!id)
        return std::nullopt;
    Append_Log_Line("Match Found");
    return StoredRow{file->format, table, *id};
}

std::optional<StoredRow> Search_Matching_Start_Comment(const QString& path, const Logger& logger)
{
    log_file_step("Search for matching start in dB", path, logger.logger_type);
    return search(path, comment_table, logger, holds_comments);
}

std::optional<StoredRow> Search_Matching_Start_HorzLine(const QString& path, const Logger& logger)
{
    log_file_step("Search for matching start in dB horizontal table ", path, logger.logger_type);
    return search(path, line_table, logger, &TAG_FILE_CANDIDATE::holds_horizontal_lines);
}

bool rewrite_row(const std::function<std::optional<StoredRow>(const QString&, const Logger&)>& find,
                 const std::function<Record(Logger&, const TAG_FILE_CANDIDATE&)>& new_values,
                 const QString& replace_failed)
{
    const StoreBusy busy;
    const QString path = shown_download().opened_file_path;
    Logger* logger = shown_logger();
    std::optional<StoredRow> row;
    if (!logger || !run_guarded([&] { row = find(path, *logger); }) || !row)
        return false;

    const bool saved = update_tag_file({
        .tag_file = path,
        // The file can lie in any folder, whose Temp may hold tag files of the user's own.
        .staging_name = QFileInfo(path).fileName() + ".staging",
        .password = row->format.password(),
        .replace_failed = replace_failed,
        .change = [&](Database& copy) { copy.update(row->table, row->id, new_values(*logger, row->format)); },
    });
    set_read_only(path, true);
    return saved;
}

} // namespace

bool Save_Comments_Only()
{
    log_separator();
    Append_Log_Line("Save Comments Only");
    const auto comments = [](Logger& logger, const TAG_FILE_CANDIDATE& format) {
        return comment_record(logger, shown_download().graph_title, format);
    };
    return rewrite_row(Search_Matching_Start_Comment, comments,
                       "Error when saving comments, unable to copy temp to original");
}

bool Save_Horizontal_Lines_Only()
{
    log_separator();
    Append_Log_Line("Save Horzontal Lines Only");
    return rewrite_row(Search_Matching_Start_HorzLine, line_record,
                       "Error when saving horzline, unable to copy temp to original");
}

} // namespace zento
