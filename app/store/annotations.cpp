#include "app/store/annotations.h"

#include "app/core/log.h"
#include "app/core/logger_types.h"
#include "app/core/messages.h"
#include "app/loggers/device_collection.h"
#include "app/store/annotation_rows.h"
#include "app/store/store_busy.h"
#include "app/store/tag_file_update.h"
#include "platform/files.h"

#include <QFileInfo>

namespace zento {
namespace {

/// Where a download's row of one of the small tables is.
struct StoredRow {
    TAG_FILE_CANDIDATE format;
    std::int64_t id;
};

bool holds_comments(const TAG_FILE_CANDIDATE& format)
{
    const bool early_family = format.logger_type == TYPE_VT9000 || format.logger_type == TYPE_VT64TH;
    return format.file_version >= (early_family ? 2 : 4);
}

std::optional<StoredRow> search(const QString& path, const QString& table, const Logger& logger)
{
    Append_Log_Line("Search for matching start in dB, Filename = " + path +
                    ",   Logger Type = " + QString::number(logger.logger_type));
    const std::optional<RecognisedFile> file =
        recognise_tag_file(path, tag_file_formats([&](const TAG_FILE_CANDIDATE& format) {
                               return format.logger_type == logger.logger_type &&
                                      (table == line_table ? format.holds_horizontal_lines : holds_comments(format));
                           }));
    if (!file)
        throw Failure(database_wrong_password, "Database", "Not a valid password.");

    const std::optional<std::int64_t> id = find_download(file->database, table, logger);
    if (!id)
        return std::nullopt;
    Append_Log_Line("Match Found");
    return StoredRow{file->format, *id};
}

bool rewrite_row(const QString& table, const QString& subject,
                 const std::function<Record(Logger&, const TAG_FILE_CANDIDATE&)>& new_values)
{
    const StoreBusy busy;
    const QString path = Software_Settings.opened_file_path;
    Logger* logger = shown_logger();
    std::optional<StoredRow> row;
    if (!logger || !run_guarded([&] { row = search(path, table, *logger); }) || !row)
        return false;

    const bool saved = update_tag_file({
        .tag_file = path,
        // The file can lie in any folder, whose Temp may hold tag files of the user's own.
        .staging_name = QFileInfo(path).fileName() + ".staging",
        .password = row->format.password(),
        .replace_failed = "Error when saving " + subject + ", unable to copy temp to original",
        .change = [&](Database& copy) { copy.update(table, row->id, new_values(*logger, row->format)); },
    });
    set_read_only(path, true);
    return saved;
}

} // namespace

bool Save_Comments_Only()
{
    log_separator();
    Append_Log_Line("Save Comments Only");
    return rewrite_row(comment_table, "comments", [](Logger& logger, const TAG_FILE_CANDIDATE& format) {
        return comment_record(logger, Software_Settings.graph_title, format);
    });
}

bool Save_Horizontal_Lines_Only()
{
    log_separator();
    Append_Log_Line("Save Horzontal Lines Only");
    return rewrite_row(line_table, "horzline", line_record);
}

} // namespace zento
