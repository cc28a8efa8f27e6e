#include "app/store/tag_file_screen.h"

#include "app/core/log.h"
#include "app/core/texts.h"
#include "app/store/annotation_rows.h"
#include "app/store/legacy_record.h"
#include "app/store/logger_columns.h"

#include <QFileInfo>

namespace zento {
namespace {

constexpr int foreign_schema_text = 1850;
constexpr int engine_ended_text = 1851;
constexpr int engine_timed_out_text = 1852;
constexpr int too_many_rows_text = 1853;
constexpr int check_cancelled_text = 1854;
constexpr int checker_missing_text = 1855;
constexpr int row_too_large_text = 1856;

const char* const source = "Zento";

/// The user's words for each failure of the check itself.
constexpr std::pair<int, int> check_texts[] = {
    {database_check_ended, engine_ended_text},        {database_check_timed_out, engine_timed_out_text},
    {database_check_cancelled, check_cancelled_text}, {database_check_missing, checker_missing_text},
    {database_beyond_bounds, row_too_large_text},
};

Failure in_users_words(const Failure& failure)
{
    for (const auto& [number, text] : check_texts) {
        if (failure.number() == number)
            return Failure(number, source, resource_text(text));
    }
    return failure;
}

} // namespace

std::vector<TableShape> tag_file_shapes(const TAG_FILE_CANDIDATE& format)
{
    // The earliest 1-Wire files keep their readings as the legacy tags do.
    const bool current = is_current_family(format.logger_type) && !has_old_temperature_log(format);
    return {
        {logger_table, current ? logger_table_columns(format) : legacy_table_columns(format), "Main Index",
         current ? issued_column : legacy_start_column(format.file_version)},
        {comment_table, comment_table_columns(format), "Comment_Index", issued_column},
        {line_table, line_table_columns(format), "HorzLine_Index", issued_column},
    };
}

std::optional<TAG_FILE_CANDIDATE> screen_tag_file(const QString& path,
                                                  const std::vector<TAG_FILE_CANDIDATE>& candidates,
                                                  DatabaseChecker& checker, const DatabaseChecker::Waiting& waiting)
{
    Database::require_openable(path);
    if (candidates.empty())
        return std::nullopt;
    QStringList passwords;
    for (const TAG_FILE_CANDIDATE& format : candidates)
        passwords << format.password();
    const CheckedDatabase checked = checker.check(path, passwords, {logger_table, comment_table, line_table}, waiting);
    if (checked.verdict == CheckedDatabase::Verdict::NoPassword)
        return std::nullopt;
    if (checked.verdict == CheckedDatabase::Verdict::Failed) {
        const Failure& failure = *checked.failure;
        Append_Log_Line("Logger file not opened, " + path + ", " + failure.text());
        throw in_users_words(failure);
    }

    const TAG_FILE_CANDIDATE& format = candidates.at(static_cast<std::size_t>(checked.password_index));
    if (const std::optional<QString> entry = foreign_schema_entry(checked.schema, tag_file_shapes(format))) {
        Append_Log_Line("Not a logger file, " + path + ", it holds the " + *entry);
        throw Failure(database_foreign_schema, source, resource_text(foreign_schema_text));
    }
    for (const auto& [table, rows] : checked.rows) {
        if (rows > most_downloads_per_file) {
            Append_Log_Line("Logger file not opened, " + path + ", " + table + " holds " + QString::number(rows) +
                            " rows");
            throw Failure(database_beyond_bounds, source,
                          resource_text(too_many_rows_text).arg(rows).arg(most_downloads_per_file));
        }
    }
    return format;
}

bool is_unfit_for_use(const Failure& failure)
{
    return failure.number() == database_foreign_schema || failure.number() == database_beyond_bounds ||
           failure.number() == database_check_ended;
}

} // namespace zento
