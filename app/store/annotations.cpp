/*
 * Saves only the comments or only the horizontal lines of a download into its existing tag file.
 * Both entry points hand rewrite_row() a search and a function that builds the new record.
 * rewrite_row() locks the file, finds the row, takes a proof of the contents, and gives
 * update_tag_file() one step that changes a copy and one that verifies it. Failures met while
 * searching come back as an outcome rather than an exception, and a damaged file is moved away at
 * that point.
 */
#include "app/store/annotations.h"

#include "app/core/families/family_rows.h"
#include "app/core/log.h"
#include "app/core/logger_types.h"
#include "app/core/store_busy.h"
#include "app/core/texts.h"
#include "app/store/annotation_rows.h"
#include "app/store/bad_files.h"
#include "app/store/file_proof.h"
#include "app/store/tag_file_lock.h"
#include "app/store/tag_file_update.h"
#include "platform/failure_numbers.h"
#include "platform/files.h"

#include <QFileInfo>

namespace zento {
namespace {

constexpr int first_version_with_comments = 4;
constexpr int keeps_no_comments_text = 1943;
constexpr int keeps_no_lines_text = 1944;

/// Where a download's row of one of the small tables is.
struct StoredRow {
    TAG_FILE_CANDIDATE format;
    QString table;
    std::int64_t id;
};

// Models state the file version from which they keep comments. For an unknown model the limit is
// 4, so version 3 has none and version 4 has them.
bool holds_comments(const TAG_FILE_CANDIDATE& format)
{
    const ModelRow* model = model_row(format.logger_type);
    return format.file_version >= (model ? model->comments_from_version : first_version_with_comments);
}

// Ends in one of four ways: a Failure when no format of the logger's own type opens the file,
// another when the format keeps no such table, nothing when the table has no row for this
// download, or the place of the row. The caller turns the first three into outcomes.
std::optional<StoredRow> search(const DatabaseFile& path, const QString& table, const Logger& logger,
                                const std::function<bool(const TAG_FILE_CANDIDATE&)>& has_table, int none_kept_text)
{
    const auto of_its_type = [&](const TAG_FILE_CANDIDATE& format) { return format.logger_type == logger.logger_type; };
    const std::optional<RecognisedFile> file = recognise_tag_file(path, tag_file_formats(of_its_type));
    if (!file)
        throw Failure(database_wrong_password, "Database", "Not a valid password.");
    if (!has_table(file->format)) {
        Append_Log_Line("Format without " + table + ", " + path.path());
        throw Failure(invalid_argument, "Zento", resource_text(none_kept_text).arg(QFileInfo(path.path()).fileName()));
    }

    const std::optional<std::int64_t> id = find_download(file->database, table, logger);
    if (!id)
        return std::nullopt;
    Append_Log_Line("Match Found");
    return StoredRow{file->format, table, *id};
}

std::optional<StoredRow> Search_Matching_Start_Comment(const DatabaseFile& path, const Logger& logger)
{
    log_file_step("Search for matching start in dB", path.path(), logger.logger_type);
    return search(path, comment_table, logger, holds_comments, keeps_no_comments_text);
}

std::optional<StoredRow> Search_Matching_Start_HorzLine(const DatabaseFile& path, const Logger& logger)
{
    log_file_step("Search for matching start in dB horizontal table ", path.path(), logger.logger_type);
    // The std::function applies this member pointer to the format it is given, so the format
    // answers for itself.
    return search(path, line_table, logger, &TAG_FILE_CANDIDATE::holds_horizontal_lines, keeps_no_lines_text);
}

/// A file that fails its checks is moved out of the way, whole.
FileFate set_aside(const QString& path, const Failure& damage)
{
    // If the move fails, the file is reported as kept where it is. Either way the text is that of
    // the original damage; the reason for the failed move goes only to the log.
    const QString target = bad_file_target(path);
    try {
        move_to_bad_files(path, target);
        return {path, FileFate::Kind::SetAside, target, damage.text()};
    } catch (const Failure& failure) {
        Append_Log_Line("Unable to move the bad file, " + failure.text());
        return {path, FileFate::Kind::Kept, {}, damage.text()};
    }
}

StoreOutcome refused(const Failure& reason, StoreOutcome::Result result = StoreOutcome::Result::Refused)
{
    return {.result = result, .step = StoreStep::Search, .reason = reason, .file = {}};
}

// The row must already exist, since nothing is inserted here. The find function decides which
// table is meant, and new_values is called only after a row was found.
StoreOutcome rewrite_row(const QString& path, Logger& logger,
                         const std::function<std::optional<StoredRow>(const DatabaseFile&, const Logger&)>& find,
                         const std::function<Record(Logger&, const TAG_FILE_CANDIDATE&)>& new_values)
{
    const StoreBusy busy;
    // The lock is held until the function returns, so it covers the search, the update and the
    // verification. It is released before busy, which was created first.
    TagFileLock lock(path);
    if (!lock.acquire()) {
        StoreOutcome outcome =
            refused(lock.refusal(), lock.in_use() ? StoreOutcome::Result::Busy : StoreOutcome::Result::Failed);
        outcome.file = path;
        return outcome;
    }

    std::optional<StoredRow> row;
    std::optional<FileProof> proof;
    // What is checked, read, and copied to be changed is one file, whatever is put under its name meanwhile.
    std::optional<DatabaseFile> checked;
    try {
        checked.emplace(path);
        row = find(*checked, logger);
        // The proof is taken before any change and only when there is a row; past the check for a
        // missing row below, both row and proof are therefore set.
        if (row)
            proof = FileProof::of(Database(*checked, row->format.password()), row->format);
    } catch (const Failure& failure) {
        // Damage counts as failed and also moves the file away; a database in use counts as busy.
        // The rest, such as a wrong password or a format without the table, is refused and the
        // file stays where it is.
        StoreOutcome outcome = refused(failure, is_damage(failure)                  ? StoreOutcome::Result::Failed
                                                : failure.number() == database_busy ? StoreOutcome::Result::Busy
                                                                                    : StoreOutcome::Result::Refused);
        outcome.file = path;
        if (is_damage(failure))
            outcome.files.push_back(set_aside(path, failure));
        return outcome;
    }
    if (!row) {
        StoreOutcome outcome =
            refused(Failure(invalid_argument, "Zento", "The file no longer holds this download: " + path));
        outcome.file = path;
        return outcome;
    }

    // For comments this also tidies the logger in memory, and that remains even if the update does
    // not succeed.
    const Record values = new_values(logger, row->format);
    StoreOutcome outcome = update_tag_file({
        .tag_file = path,
        .password = row->format.password(),
        .source = &*checked,
        .change =
            [&](Database& copy) {
                // Works on the copy. The one row it touches is named by table and id, and the same
                // pair is given to the proof in the verification.
                copy.update(row->table, row->id, values);
                seal_rows(copy, *proof, {{row->table, row->id}});
            },
        .verify =
            [&](const Database& copy) {
                proof->require_kept_in(FileProof::of(copy), {{row->table, row->id}});
                // Looks the row up again by serial number and issue time instead of trusting the
                // known id, which shows that a later load will find it too. A missing row or a
                // differing value raises a Failure.
                const std::optional<std::int64_t> id = find_download(copy, row->table, logger);
                if (!id || !reads_back_as_written(values, copy.record(row->table, *id)))
                    throw Failure(database_damaged, "Zento", "The saved row does not read back from " + row->table);
            },
    });
    // Runs whatever the outcome of the update says; the early returns above do not reach it.
    set_read_only(path, true);
    return outcome;
}

} // namespace

StoreOutcome Save_Comments_Only(const QString& path, Logger& logger, const QString& graph_title)
{
    log_separator();
    Append_Log_Line("Save Comments Only");
    // Binds the title, which the logger does not carry, so that the function fits the signature
    // rewrite_row() expects.
    const auto comments = [&](Logger& shown, const TAG_FILE_CANDIDATE& format) {
        return comment_record(shown, graph_title, format);
    };
    return rewrite_row(path, logger, Search_Matching_Start_Comment, comments);
}

StoreOutcome Save_Horizontal_Lines_Only(const QString& path, Logger& logger)
{
    log_separator();
    Append_Log_Line("Save Horzontal Lines Only");
    // line_record() fits as it is and takes the logger as const, so saving lines leaves the logger
    // untouched.
    return rewrite_row(path, logger, Search_Matching_Start_HorzLine, line_record);
}

} // namespace zento
