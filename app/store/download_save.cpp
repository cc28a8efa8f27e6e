/*
 * Puts one download into a tag file of the logger-file folder, trying numbered file names until
 * one takes it. For each name `save_in` holds the file's lock while it creates the file, or hands
 * an existing one to `save_in_existing_file`, which merges into it, keeps it apart, or has it set
 * aside and replaced. The changes themselves are callbacks given to `update_tag_file`, which
 * remove the replaced rows, add and seal the new ones, and check the result. An outcome with
 * `kept_apart_from` set sends `save_download` on to the next name; any other, a failure included,
 * ends the search.
 */
#include "app/store/download_save.h"

#include "app/core/log.h"
#include "app/core/settings.h"
#include "app/core/store_busy.h"
#include "app/core/texts.h"
#include "app/loggers/safe_file_name.h"
#include "app/loggers/shown_download.h"
#include "app/store/bad_files.h"
#include "app/store/file_proof.h"
#include "app/store/tag_file_formats.h"
#include "app/store/tag_file_lock.h"
#include "app/store/tag_file_screen.h"
#include "app/store/tag_file_update.h"
#include "platform/failure_numbers.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <QDir>

#include <variant>

namespace zento {
namespace {

using Result = StoreOutcome::Result;

// For a save that ends before any update has run: `files` stays empty unless the caller adds to
// it.
SaveOutcome stopped(Result result, StoreStep step, const Failure& reason)
{
    SaveOutcome outcome;
    outcome.result = result;
    outcome.step = step;
    outcome.reason = reason;
    return outcome;
}

SaveOutcome with_files(StoreOutcome update, std::vector<FileFate> earlier = {})
{
    SaveOutcome outcome;
    // Assigns the base part alone, so the fields that `SaveOutcome` adds keep their defaults until
    // the callers set them.
    static_cast<StoreOutcome&>(outcome) = std::move(update);
    // What happened before the update, such as a file set aside, is listed ahead of what the
    // update did.
    outcome.files.insert(outcome.files.begin(), earlier.begin(), earlier.end());
    return outcome;
}

// Expects the name to be free: `save_in` calls it when nothing has that name, `set_aside_and_save`
// once the bad file has been moved.
SaveOutcome save_in_new_file(const DownloadToSave& download, const QString& path, std::vector<FileFate> earlier = {})
{
    Append_Log_Line("Create dB, Filename = " + path + ", Logger Type = " + QString::number(download.logger_type));
    SaveOutcome outcome =
        with_files(update_tag_file({.tag_file = path,
                                    .password = download.password,
                                    .is_new = true,
                                    .change =
                                        [&](Database& database) {
                                            download.create_tables(database);
                                            log_file_step("Add data to temp dB", database.path(), download.logger_type);
                                            download.add(database);
                                            // A new file has no earlier proof and no replaced rows
                                            // to pass on, unlike the change in
                                            // `save_in_existing_file`.
                                            seal_rows(database, {}, {});
                                        },
                                    .verify =
                                        [&](const Database& copy) {
                                            // There is no earlier proof to compare with, so the
                                            // result is dropped and the call counts only for what
                                            // it may raise.
                                            FileProof::of(copy);
                                            // `verify` may be left empty, and calling an empty
                                            // `std::function` would throw. `create_tables`,
                                            // `take_stored` and `add` are called without such a
                                            // test, so they must be set.
                                            if (download.verify)
                                                download.verify(copy);
                                        }}),
                   std::move(earlier));
    // Set whatever the update's result was, so it has to be read together with `result`.
    outcome.new_file = true;
    return outcome;
}

/// Moves a file that failed its checks out of the way, whole, and saves the download in a fresh one.
SaveOutcome set_aside_and_save(const DownloadToSave& download, const QString& path, const Failure& damage)
{
    Append_Log_Line("Logger file failed its checks, " + path + ", " + damage.text());
    const QString target = bad_file_target(path);
    try {
        // The move has to succeed first, because the fresh file takes the same path.
        move_to_bad_files(path, target);
    } catch (const Failure& failure) {
        // The reason reported is the damage, while the failed move goes to the log only.
        // `kept_apart_from` stays empty, so the download does not go on to the next name.
        SaveOutcome outcome = stopped(Result::Failed, StoreStep::Search, damage);
        outcome.files.push_back({path, FileFate::Kind::Kept, {}, damage.text()});
        Append_Log_Line("Unable to move the bad file, " + failure.text());
        return outcome;
    }
    return save_in_new_file(download, path, {{path, FileFate::Kind::SetAside, target, damage.text()}});
}

// Decides whether a file is set aside or its failure only reported. A wrong password counts too,
// so a file that fits no format under the download's password is moved as a damaged one is.
bool fails_its_checks(const Failure& failure)
{
    return is_damage(failure) || failure.number() == database_wrong_password || is_unfit_for_use(failure);
}

/// The engine opens the file only once the checking process has found it fit, under the download's password.
TAG_FILE_CANDIDATE screen_before_opening(const DownloadToSave& download, const DatabaseFile& file)
{
    const auto has_password = [&](const TAG_FILE_CANDIDATE& format) { return format.password() == download.password; };
    const std::optional<TAG_FILE_CANDIDATE> format =
        screen_tag_file(file, tag_file_formats(has_password), DatabaseChecker::shared());
    if (!format)
        throw Failure(database_wrong_password, "Database", "Not a valid password.");
    return *format;
}

/// A file that holds another mission under the download's key, or one with which the merge was refused, is left as
/// it is: the download goes on to the next file of its name.
struct KeptApart {
    Failure reason;
};

// Works in two stages: the first only reads, to find whether the file is sound and which rows the
// download replaces; the second makes the change in a copy.
std::variant<SaveOutcome, KeptApart> save_in_existing_file(const DownloadToSave& download, const QString& path)
{
    log_file_step("Search for matching start in dB", path, download.logger_type);
    // Declared outside the `try` because the update's callbacks use them later. Every `catch`
    // returns, so `proof` and `checked` are set once the update is reached.
    std::optional<FileProof> proof;
    RowIds replaced;
    // What is checked, read, and copied to be changed is one file, whatever is put under its name meanwhile.
    std::optional<DatabaseFile> checked;
    try {
        checked.emplace(path);
        const TAG_FILE_CANDIDATE format = screen_before_opening(download, *checked);
        const Database database(*checked, download.password);
        // The proof comes before `take_stored`, so nothing is merged from a file that has not
        // passed.
        proof = FileProof::of(database, format);
        try {
            replaced = download.take_stored(database);
        } catch (const Failure& reason) {
            // Damage that shows only while merging, such as exact readings that fail their check,
            // is passed to the outer `catch`, which sets the file aside. Any other failure here
            // keeps the two apart.
            if (fails_its_checks(reason))
                throw;
            Append_Log_Line("Download kept apart from " + path + ", " + reason.text());
            return KeptApart{reason};
        }
    } catch (const Failure& failure) {
        if (fails_its_checks(failure))
            return set_aside_and_save(download, path, failure);
        // A check that the user cancelled has changed nothing.
        const Result result = failure.number() == database_busy ? Result::Busy
                              : failure.number() == database_not_a_file || failure.number() == database_check_cancelled
                                  ? Result::Refused
                                  : Result::Failed;
        // `Refused` from here carries no `kept_apart_from`, so a cancelled check ends the save
        // instead of trying the next name.
        return stopped(result, StoreStep::Search, failure);
    }

    if (!replaced.empty())
        Append_Log_Line("need to delete existing record first");
    SaveOutcome outcome = with_files(update_tag_file({
        .tag_file = path,
        .password = download.password,
        .source = &*checked,
        .change =
            [&](Database& copy) {
                // Old rows go and new ones come within one change, so the copy is checked with
                // both done.
                for (const auto& [table, id] : replaced)
                    copy.remove(table, id);
                log_file_step("Add data to temp dB", copy.path(), download.logger_type);
                download.add(copy);
                seal_rows(copy, *proof, replaced);
            },
        .verify =
            [&](const Database& copy) {
                // The rows of other downloads must still be as the first proof found them; only
                // those in `replaced` may be missing.
                proof->require_kept_in(FileProof::of(copy), replaced);
                if (download.verify)
                    download.verify(copy);
            },
    }));
    outcome.merged = !replaced.empty();
    return outcome;
}

SaveOutcome save_in(const DownloadToSave& download, const QString& path)
{
    // Taken before the file is looked for and held until the return, so the answer of the
    // existence test still holds among users of the lock when the file is written.
    TagFileLock lock(path);
    if (!lock.acquire()) {
        SaveOutcome outcome =
            stopped(lock.in_use() ? Result::Busy : Result::Failed, StoreStep::Prepare, lock.refusal());
        outcome.file = path;
        return outcome;
    }
    // `exists` follows links and is false for one whose target is gone; without the second test
    // such a name would pass for a free one.
    const bool exists = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
    if (exists && !is_regular_file(path)) {
        // A folder, a link or a pipe of this name is never opened; the download goes on to the next name.
        Append_Log_Line("Not a regular file, left alone: " + path);
        SaveOutcome outcome =
            stopped(Result::Refused, StoreStep::Search,
                    Failure(database_not_a_file, "Database", "'" + path + "' is not a regular file."));
        outcome.file = path;
        // This field, not the result, is what makes `save_download` try the next name.
        outcome.kept_apart_from = path;
        return outcome;
    }
    if (!exists) {
        SaveOutcome outcome = save_in_new_file(download, path);
        outcome.file = path;
        return outcome;
    }
    auto result = save_in_existing_file(download, path);
    if (auto* kept_apart = std::get_if<KeptApart>(&result)) {
        SaveOutcome outcome = stopped(Result::Refused, StoreStep::Search, kept_apart->reason);
        outcome.file = path;
        outcome.kept_apart_from = path;
        return outcome;
    }
    SaveOutcome outcome = std::get<SaveOutcome>(std::move(result));
    outcome.file = path;
    return outcome;
}

} // namespace

QString file_name_of_copy(const QString& file_name, int copy)
{
    // A name in capitals may be longer than the name was: some letters become two or three.
    if (copy == 1 && file_name.toUtf8().size() <= longest_file_name_bytes)
        return file_name;
    const QFileInfo name(file_name);
    // For copy 2 of "A.B.TAG" the base is "A.B" and the ending " (2).TAG". Copy 1 gets here only
    // when its name is too long, and then has the ending ".TAG".
    return fitting_file_name(name.completeBaseName(),
                             (copy == 1 ? QString(".") : QString(" (%1).").arg(copy)) + name.suffix());
}

SaveOutcome save_download(const DownloadToSave& download)
{
    const StoreBusy busy;
    const QString folder = QDir::cleanPath(Software_Settings.logger_file_folder.trimmed());
    // A blank setting gives an empty path, which is not absolute, so it is refused here as well.
    if (!QDir::isAbsolutePath(folder) || !QFileInfo(folder).isDir())
        return stopped(Result::Refused, StoreStep::Prepare,
                       Failure(path_not_found, program_title, "Path not found: " + folder));

    std::optional<SaveOutcome> first_refusal;
    for (int copy = 1; copy <= most_copies_of_a_file; ++copy) {
        const QString path = path_ignoring_case(folder, file_name_of_copy(download.file_name.toUpper(), copy));
        SaveOutcome outcome = save_in(download, path);
        if (outcome.kept_apart_from.isEmpty()) {
            if (first_refusal && outcome.done()) {
                // The user learns why the download is not in the file that it would have gone to.
                outcome.kept_apart_from = first_refusal->kept_apart_from;
                outcome.kept_apart_reason = first_refusal->reason;
            }
            return outcome;
        }
        // Only the first refusal is kept, since it concerns the file of the download's own name;
        // those of " (2)" and later are dropped.
        if (!first_refusal)
            first_refusal = std::move(outcome);
    }
    // Reached when every copy was refused. Each pass either returned or left a refusal behind, so
    // the value is set.
    return *first_refusal;
}

} // namespace zento
