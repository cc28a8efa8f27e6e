/*
 * Saves a change to a tag file by making it in a copy and renaming that over the original.
 * `update_tag_file` runs the steps in a fixed order: `StagedTagFile` makes the copy, the caller's
 * change runs on it, it is opened again and read back, and `commit()` puts it in place. Both the
 * constructor and `commit()` compare file stamps, so that a change another program made meanwhile
 * ends the save as busy. Failures come back as a `StoreOutcome` that names the step.
 */
#include "app/store/tag_file_update.h"

#include "app/core/log.h"
#include "app/core/store_busy.h"
#include "app/core/texts.h"
#include "app/store/store_texts.h"
#include "app/store/tag_file_formats.h"
#include "platform/failure_numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zento {
namespace {

constexpr int copy_differs_text = 1825;
constexpr int changed_while_copied_text = 1827;
constexpr int changed_meanwhile_text = 1828;

const char* const source = "Zento";
constexpr const char* staging_suffix = ".staging";

QString number_and_description(const Failure& failure)
{
    return QString::number(failure.number()) + ", " + failure.description();
}

/// A name that no other program, nor another save in this one, can choose at the same time.
QString unique_staging_name(const QString& tag_file)
{
    // For process 4711 and the number 0xff01, `a.tag` becomes `a.tag.4711-0000ff01.staging`. The
    // form must stay in step with the patterns in `remove_leftovers`.
    return QFileInfo(tag_file).fileName() +
           QString(".%1-%2")
               .arg(QCoreApplication::applicationPid())
               .arg(QRandomGenerator::system()->generate(), 8, 16, QChar('0')) +
           staging_suffix;
}

/// The journal of an interrupted save goes too.
void remove_staging_copy(const QString& path)
{
    remove_file(Database::journal_path(path));
    remove_file(path);
}

/// What interrupted saves of this tag file left behind. Nothing else is touched: the folder may hold files of the
/// user's own.
void remove_leftovers(const QString& folder, const QString& tag_file)
{
    const QString name = QFileInfo(tag_file).fileName();
    // For `a.tag` these find `a.tag.4711-0000ff01.staging`, the same with `-journal`, and both
    // names without the middle part, but nothing of `b.tag`.
    const QStringList patterns{name + ".*" + staging_suffix, name + ".*" + staging_suffix + "-journal",
                               name + staging_suffix, name + staging_suffix + "-journal"};
    // Without `QDir::Hidden` the leftovers of a tag file whose name begins with a dot would be
    // passed over.
    for (const QFileInfo& leftover : QDir(folder).entryInfoList(patterns, QDir::Files | QDir::Hidden)) {
        try {
            remove_file(leftover.filePath());
        } catch (const Failure& failure) {
            // A leftover that stays does not hinder this save, whose copy gets a name of its own,
            // so the failure is only logged.
            Append_Log_Line("Unable to delete temp copy, err=" + number_and_description(failure));
        }
    }
}

void copy_to_staging(const DatabaseFile& tag_file, int descriptor, const QString& path)
{
    Append_Log_Line("Make temp copy: Original= " + tag_file.path() + " , Temp= " + path);
    try {
        copy_file(tag_file.descriptor(), tag_file.path(), descriptor, path);
        if (!same_contents(tag_file.descriptor(), tag_file.path(), descriptor, path))
            throw Failure(database_damaged, source, resource_text(copy_differs_text).arg(path));
    } catch (const Failure& failure) {
        Append_Log_Line("Error making temp copy, ERR=" + number_and_description(failure));
        throw;
    }
}

StoreOutcome failed(StoreStep step, const Failure& reason, StoreOutcome::Result result = StoreOutcome::Result::Failed)
{
    return {.result = result, .step = step, .reason = reason, .file = {}};
}

} // namespace

QString staging_folder(const QString& tag_file_folder)
{
    return tag_file_folder + "/Temp";
}

void log_file_step(const QString& step, const QString& path, int logger_type)
{
    Append_Log_Line(step + ", Filename = " + path + ",   Logger Type = " + QString::number(logger_type));
}

// A null `checked` means a new file. Order matters: leftovers go before the new copy exists, since
// its name would match their patterns as well.
StagedTagFile::StagedTagFile(const QString& tag_file, const DatabaseFile* checked)
    : tag_file_(tag_file), is_new_(!checked)
{
    const QString folder = staging_folder(QFileInfo(tag_file).path());
    Append_Log_Line(QFileInfo(folder).isDir() ? "Temp folder present" : "Need to create temp folder, Path=" + folder);
    try {
        make_folder(folder);
    } catch (const Failure& failure) {
        Append_Log_Line("Error creating temp folder, Location= " + folder);
        throw Failure(failure.number(), source,
                      resource_text(store_text::temp_folder_failed) + "\n\n" + resource_text(store_text::location) +
                          ' ' + folder);
    }
    remove_leftovers(folder, tag_file);

    path_ = folder + '/' + unique_staging_name(tag_file);
    // Looked at before the copy is made, and again after it, because the file may change while its
    // bytes are read.
    if (!is_new_ && !checked->still_in_place())
        throw Failure(database_busy, source, resource_text(changed_meanwhile_text).arg(tag_file));
    descriptor_ = create_open_file(path_);
    // `original_` stays empty for a new file, which `original_unchanged` then takes to mean that
    // no file may be there.
    if (is_new_)
        return;
    // The copy holds the bytes that were checked, and the tag file is replaced only while it is still that file.
    original_ = checked->stamp();
    copy_to_staging(*checked, descriptor_, path_);
    if (!checked->still_in_place())
        throw Failure(database_busy, source, resource_text(changed_while_copied_text).arg(tag_file));
}

StagedTagFile::~StagedTagFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    if (committed_)
        return;
    try {
        remove_staging_copy(path_);
    } catch (const Failure& failure) {
        // Logged and not passed on, because an exception that leaves a destructor ends the
        // program.
        Append_Log_Line("Unable to delete temp copy, err=" + number_and_description(failure));
    }
}

bool StagedTagFile::original_unchanged() const
{
    return file_stamp(tag_file_) == original_;
}

void StagedTagFile::commit()
{
    // Two things must hold: the tag file is as it was checked, and `path_` still names the file
    // behind `descriptor_`, so that the rename moves the copy that was verified.
    const auto require_unchanged = [&] {
        // Nor may the copy have been put aside for another file.
        if (!original_unchanged() || file_stamp(path_) != file_stamp(descriptor_))
            throw Failure(database_busy, source, resource_text(changed_meanwhile_text).arg(tag_file_));
    };
    // The contents must be on the disk before the rename; otherwise a power cut could leave the
    // tag file's name on a file whose data was never written.
    if (::fsync(descriptor_) != 0)
        throw Failure(errno, source, QString::fromLocal8Bit(std::strerror(errno)) + ": " + path_);
    if (is_new_) {
        // Should a file have appeared there meanwhile, it is not ours to replace, and the rename leaves it.
        sync_file(path_);
        require_unchanged();
        rename_file(path_, tag_file_);
    } else {
        // A program that takes no lock may change the file at any moment, so it is looked at as late as can be.
        replace_file(path_, tag_file_, require_unchanged);
    }
    // Set only once the rename has succeeded, so that after a failure above the destructor removes
    // the copy.
    committed_ = true;
}

namespace {

StoreOutcome stage_change_and_replace(const TagFileUpdate& update)
{
    const StoreBusy busy;
    // Refused here because `StagedTagFile` would take the null pointer for a new file.
    if (!update.is_new && !update.source)
        return failed(StoreStep::Prepare,
                      Failure(invalid_argument, source, "No checked file to change: " + update.tag_file));
    // Declared outside the `try` so that the copy lives through all the steps below; each early
    // return destroys the object, which removes the copy.
    std::optional<StagedTagFile> staged;
    try {
        staged.emplace(update.tag_file, update.is_new ? nullptr : update.source);
    } catch (const Failure& failure) {
        return failed(StoreStep::Prepare, failure,
                      failure.number() == database_busy ? StoreOutcome::Result::Busy : StoreOutcome::Result::Failed);
    }

    try {
        // This `Database` is destroyed at the end of the block, before the copy is opened again
        // for reading. Compacting waits until the transaction is over.
        Database copy(staged->descriptor(), staged->path(), update.password,
                      update.is_new ? Database::Access::Create : Database::Access::Write);
        copy.transaction([&] { update.change(copy); });
        copy.compact();
    } catch (const Failure& failure) {
        return failed(update.is_new ? StoreStep::Create : StoreStep::Add, failure);
    }

    Append_Log_Line("Try and open temp db before overwritting original");
    try {
        // A fresh `Database` with read access, so the check sees what the file holds and not the
        // state of the one that wrote it.
        const Database copy(staged->descriptor(), staged->path(), update.password, Database::Access::Read);
        if (update.verify)
            update.verify(copy);
        else
            verify_tag_file(copy);
        Append_Log_Line("Updated copy read back in full");
    } catch (const Failure& failure) {
        Append_Log_Line("Problem with db, " + staged->path() + ", " + failure.text());
        return failed(StoreStep::Add, failure);
    }

    Append_Log_Line("Updated temp dB tested ok, now overwrite original");
    try {
        staged->commit();
    } catch (const Failure& failure) {
        Append_Log_Line("Copy temp to original , err=" + number_and_description(failure));
        return failed(StoreStep::Replace, failure,
                      failure.number() == database_busy ? StoreOutcome::Result::Busy : StoreOutcome::Result::Failed);
    }
    return {.result = StoreOutcome::Result::Done,
            .files = {{update.tag_file, update.is_new ? FileFate::Kind::Created : FileFate::Kind::Changed, {}, {}}}};
}

} // namespace

StoreOutcome update_tag_file(const TagFileUpdate& update)
{
    StoreOutcome outcome = stage_change_and_replace(update);
    // The steps leave `file` empty, so it is filled in here once for success and failure alike.
    outcome.file = update.tag_file;
    return outcome;
}

bool Test_Open_dB(const QString& path, const QString& password)
{
    try {
        const int records = verify_tag_file(Database(path, password, Database::Access::Read));
        Append_Log_Line("Recordset opened, record count = " + QString::number(records));
        return true;
    } catch (const Failure& failure) {
        // A missing file gets its own log line, other failures are logged with their description;
        // both give false.
        Append_Log_Line(failure.number() == database_missing ? "Test Open dB, file missing. File = " + path
                                                             : "Test Open dB failed, err= " + failure.description());
        return false;
    }
}

} // namespace zento
