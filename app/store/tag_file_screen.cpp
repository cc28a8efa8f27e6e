/*
 * Decides whether a tag file may be opened, and as which format, from the answer of a separate
 * checking process. `screen_tag_file` sends it the candidates' passwords in up to two rounds,
 * those that the file name suggests first, then holds the answer against the format whose password
 * fitted: main table, schema, row counts. `screen_ahead` starts the first round early for a later
 * call. Each refusal here is logged and thrown as a `Failure`, whose number `is_unfit_for_use` can
 * sort. Two static caches, of shapes and of accepted schemas, last between calls.
 */
#include "app/store/tag_file_screen.h"

#include "app/core/log.h"
#include "app/core/store_busy.h"
#include "app/core/texts.h"
#include "app/store/annotation_rows.h"
#include "app/store/exact_readings.h"
#include "app/store/file_proof.h"
#include "app/store/legacy_record.h"
#include "app/store/logger_columns.h"

#include "platform/files.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <map>
#include <span>

namespace zento {
namespace {

constexpr int foreign_schema_text = 1850;
constexpr int engine_ended_text = 1851;
constexpr int engine_timed_out_text = 1852;
constexpr int too_many_rows_text = 1853;
constexpr int check_cancelled_text = 1854;
constexpr int checker_missing_text = 1855;
constexpr int row_too_large_text = 1856;
constexpr int checker_unconfined_text = 1980;
constexpr int check_incomplete_text = 1981;
constexpr int changed_while_checked_text = 1982;

const char* const source = "Zento";

/// The user's words for each failure of the check itself.
constexpr std::pair<int, int> check_texts[] = {
    {database_check_ended, engine_ended_text},        {database_check_timed_out, engine_timed_out_text},
    {database_check_cancelled, check_cancelled_text}, {database_check_missing, checker_missing_text},
    {database_beyond_bounds, row_too_large_text},
};

// Swaps the text and source but keeps the number, so callers can still tell failures apart, as
// `is_unfit_for_use` does. A number that has no text here comes back as the same failure,
// unchanged.
Failure in_users_words(const Failure& failure)
{
    for (const auto& [number, text] : check_texts) {
        if (failure.number() == number)
            return Failure(number, source, resource_text(text));
    }
    if (failure.number() == database_check_unconfined)
        return Failure(failure.number(), source, resource_text(checker_unconfined_text).arg(failure.description()));
    return failure;
}

// Worked out once for each pair of logger type and file version. The reference stays valid when
// more formats are added, since a `std::map` does not move its elements.
const std::vector<TableShape>& shapes_of(const TAG_FILE_CANDIDATE& format)
{
    // A listing checks hundreds of files against the same few formats.
    static std::map<std::pair<int, int>, std::vector<TableShape>> shapes;
    const std::pair key{format.logger_type, format.file_version};
    auto found = shapes.find(key);
    if (found == shapes.end())
        found = shapes.emplace(key, tag_file_shapes(format)).first;
    return found->second;
}

/// As `foreign_schema_entry`, for the format's shapes. A listing meets the same few schemas again and again, so those
/// found to be a format's own are remembered by their digest.
std::optional<QString> foreign_entry(const std::vector<SchemaObject>& schema, const TAG_FILE_CANDIDATE& format)
{
    constexpr qsizetype remembered = 1024;
    static QSet<QByteArray> own_schemas;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The format goes into the digest as well, since a schema that is one format's own may be
    // foreign to another.
    hash.addData(QByteArray::number(format.logger_type) + '/' + QByteArray::number(format.file_version));
    for (const SchemaObject& object : schema) {
        for (const QString* text : {&object.type, &object.name, &object.table, &object.sql}) {
            const QByteArray bytes = text->toUtf8();
            // The length before each text keeps neighbours apart: `ab` and `c` give `2:ab1:c`, `a`
            // and `bc` give `1:a2:bc`, where bare texts would both give `abc` and share a digest.
            hash.addData(QByteArray::number(bytes.size()) + ':' + bytes);
        }
    }
    const QByteArray digest = hash.result();
    if (own_schemas.contains(digest))
        return std::nullopt;
    std::optional<QString> entry = foreign_schema_entry(schema, shapes_of(format));
    // Only accepted schemas are remembered. A foreign one is compared anew each time, which also
    // yields the entry to name in the log.
    if (!entry) {
        // Keeps the set bounded: with 1024 digests held, the next new one empties it and starts
        // over.
        if (own_schemas.size() >= remembered)
            own_schemas.clear();
        own_schemas.insert(digest);
    }
    return entry;
}

const QStringList checked_tables{logger_table, comment_table, line_table, exact_table, check_table};

/// The candidates that the file's name suggests, in their order: finding a password costs far less than working it
/// out, so these are tried first.
std::vector<TAG_FILE_CANDIDATE> suggested_by_name(const QString& path,
                                                  const std::vector<TAG_FILE_CANDIDATE>& candidates)
{
    const QString name = QFileInfo(path).fileName();
    std::vector<TAG_FILE_CANDIDATE> suggested;
    std::ranges::copy_if(candidates, std::back_inserter(suggested),
                         [&](const TAG_FILE_CANDIDATE& format) { return name_suggests(name, format); });
    return suggested;
}

// One password for each format, in the same order and with no repeats removed: the checker answers
// with an index into this list, which `screen_tag_file` turns back into a format.
QStringList passwords_of(std::span<const TAG_FILE_CANDIDATE> formats)
{
    QStringList passwords;
    for (const TAG_FILE_CANDIDATE& format : formats)
        passwords << format.password();
    return passwords;
}

} // namespace

void screen_ahead(const QString& path, const std::vector<TAG_FILE_CANDIDATE>& candidates, DatabaseChecker& checker)
{
    if (!is_regular_file(path))
        return;
    try {
        checker.check_ahead(DatabaseFile(path), passwords_of(suggested_by_name(path, candidates)), checked_tables);
    } catch (const Failure&) {
        // The check itself will say why the file cannot be read.
    }
}

std::vector<TableShape> tag_file_shapes(const TAG_FILE_CANDIDATE& format)
{
    // The earliest 1-Wire files keep their readings as the legacy tags do.
    const bool current = is_current_family(format.logger_type) && !has_old_temperature_log(format);
    // A current format has five shapes, an old one four, as it has no table of exact readings. The
    // main index is on the issue time in current files and on the legacy start column in the
    // others.
    std::vector<TableShape> shapes{
        {logger_table, current ? logger_table_columns(format) : legacy_table_columns(format), "Main Index",
         current ? issued_column : legacy_start_column(format.file_version)},
        {comment_table, comment_table_columns(format), "Comment_Index", issued_column},
        {line_table, line_table_columns(format), "HorzLine_Index", issued_column},
    };
    // Only the current layouts keep readings beside their counts, in a table that a download adds when it needs it.
    if (current)
        shapes.push_back({exact_table, exact_table_columns(format), "Exact_Index", issued_column});
    // A save gives any file a check value for each of its rows.
    shapes.push_back({check_table, check_table_columns(), check_index, row_check_column});
    return shapes;
}

namespace {

bool has_main_table(const CheckedDatabase& checked)
{
    return std::ranges::any_of(checked.schema, [](const SchemaObject& object) {
        return object.type == "table" && object.name == logger_table;
    });
}

} // namespace

std::optional<TAG_FILE_CANDIDATE> screen_tag_file(const DatabaseFile& file,
                                                  const std::vector<TAG_FILE_CANDIDATE>& candidates,
                                                  DatabaseChecker& checker, const DatabaseChecker::Waiting& waiting)
{
    const QString& path = file.path();
    if (candidates.empty())
        return std::nullopt;
    std::vector<TAG_FILE_CANDIDATE> ordered = suggested_by_name(path, candidates);
    const std::size_t split = ordered.size();
    const QString name = QFileInfo(path).fileName();
    // The rest follow, so each candidate stands in `ordered` once. With candidates A, B, C, D and
    // a name that suggests C, it holds C, A, B, D and `split` is 1.
    std::ranges::copy_if(candidates, std::back_inserter(ordered),
                         [&](const TAG_FILE_CANDIDATE& format) { return !name_suggests(name, format); });
    // Work that shows its progress learns here of a Cancel.
    const DatabaseChecker::Waiting go_on = waiting ? waiting : DatabaseChecker::Waiting(store_may_go_on);
    CheckedDatabase checked;
    std::size_t offset = 0;
    // The rounds are [0, split) and [split, size): in that example C alone, then A, B, D. An empty
    // round is skipped, but as there is at least one candidate, one round runs.
    for (const auto& [from, to] : {std::pair{std::size_t{0}, split}, std::pair{split, ordered.size()}}) {
        if (from == to)
            continue;
        checked = checker.check(file, passwords_of(std::span(ordered).subspan(from, to - from)), checked_tables, go_on);
        offset = from;
        // Only a file that no password of the round opened goes on to the next; a failure or an
        // opened file ends the search.
        if (checked.verdict != CheckedDatabase::Verdict::NoPassword)
            break;
    }
    if (checked.verdict == CheckedDatabase::Verdict::NoPassword)
        return std::nullopt;
    if (checked.verdict == CheckedDatabase::Verdict::Failed) {
        const Failure& failure = *checked.failure;
        Append_Log_Line("Logger file not opened, " + path + ", " + failure.text());
        if (failure.number() == database_busy)
            throw Failure(database_busy, source, resource_text(changed_while_checked_text));
        throw in_users_words(failure);
    }
    // The program's engine meets no page that the checking process has not read.
    if (checked.whole && !has_main_table(checked)) {
        Append_Log_Line("Logger file not opened, " + path + ", it holds no " + logger_table);
        throw Failure(database_table_missing, "Database", "Could not find table '" + logger_table + "'.");
    }
    // The loop over the row counts below sees just the tables in the answer, so a missing count
    // for the main table must stop here and not pass as within the limit.
    if (!checked.whole || !checked.rows.contains(logger_table)) {
        Append_Log_Line("Logger file not opened, " + path + ", the check did not read all of it");
        throw Failure(database_check_incomplete, source, resource_text(check_incomplete_text));
    }

    // `password_index` counts within its round, so the round's start is added. With C, A, B, D and
    // a `split` of 1, index 1 of the second round gives 1 + 1 = 2, which is B.
    const TAG_FILE_CANDIDATE& format = ordered.at(offset + static_cast<std::size_t>(checked.password_index));
    if (const std::optional<QString> entry = foreign_entry(checked.schema, format)) {
        Append_Log_Line("Not a logger file, " + path + ", it holds the " + *entry);
        throw Failure(database_foreign_schema, source, resource_text(foreign_schema_text));
    }
    for (const auto& [table, rows] : checked.rows) {
        // A check value stands for a row of any of the other tables.
        const qsizetype most =
            table == check_table ? checked_row_tables().size() * most_downloads_per_file : most_downloads_per_file;
        // 10,000 rows pass and 10,001 do not. The table of check values is allowed that number for
        // each table in `checked_row_tables()`, so three such tables would give it 30,000.
        if (rows > most) {
            Append_Log_Line("Logger file not opened, " + path + ", " + table + " holds " + QString::number(rows) +
                            " rows");
            throw Failure(database_beyond_bounds, source,
                          resource_text(too_many_rows_text).arg(rows).arg(most_downloads_per_file));
        }
    }
    return format;
}

// Holds for failures that tell of the file's content or of the engine ending on it. A busy file, a
// cancelled or timed-out check or an incomplete answer is no such evidence, and gives false.
bool is_unfit_for_use(const Failure& failure)
{
    return failure.number() == database_foreign_schema || failure.number() == database_beyond_bounds ||
           failure.number() == database_check_ended;
}

} // namespace zento
