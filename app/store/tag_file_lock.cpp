/*
 * Takes the lock file that guards a tag file and words the reason when that does not succeed. The
 * constructor only settles the path; acquire() makes the folder and tries for the lock, and on
 * giving up it leaves the cause in `in_use_` and `cannot_lock_`. refusal() builds its text from
 * `cannot_lock_`, so it has a meaning only after acquire() returned false.
 */
#include "app/store/tag_file_lock.h"

#include "app/core/ini_values.h"
#include "app/core/log.h"
#include "app/core/texts.h"
#include "app/store/store_texts.h"
#include "app/store/tag_file_update.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/failure_numbers.h"
#include "platform/files.h"

#include <QFileInfo>

namespace zento {
namespace {

constexpr int cannot_make_text = 1833;
constexpr int file_in_use_text = 1834;
constexpr int unguarded_text = 2150;

// With a patience of 10 seconds this makes about 40 attempts.
constexpr auto retry_interval = 250ms;

} // namespace

TagFileLock::TagFileLock(const QString& tag_file)
    : tag_file_(tag_file), lock_(lock_path(tag_file), std::chrono::minutes(stale_after_minutes))
{
}

bool TagFileLock::acquire()
{
    try {
        // The lock file lies in this folder, so it must exist before the first attempt. A failure
        // here is kept for refusal() and leaves `in_use_` false.
        make_folder(QFileInfo(lock_.path()).path());
    } catch (const Failure& failure) {
        Append_Log_Line("Unable to make the lock of a tag file, " + failure.text());
        cannot_lock_ = failure;
        return false;
    }

    Clock& clock = the_clock();
    // The limit is checked after an attempt, so the lock is tried at least once.
    const Clock::Duration give_up = clock.elapsed() + std::chrono::seconds(patience_seconds);
    for (;;) {
        const LockFile::Attempt attempt = lock_.try_lock();
        if (attempt == LockFile::Attempt::Locked)
            return true;
        in_use_ = attempt == LockFile::Attempt::InUse;
        // Waiting helps only while another program holds the lock; any other result ends the loop
        // at once.
        if (!in_use_ || clock.elapsed() >= give_up) {
            Append_Log_Line(
                (in_use_ ? "Tag file in use by another program: " : "Unable to lock a tag file: ") + lock_.path() +
                (attempt == LockFile::Attempt::Unguarded ? ", left behind, unguarded: " + lock_.guard_problem()
                                                         : QString()));
            // When the lock is in use, none of these branches applies and `cannot_lock_` stays
            // empty, which refusal() takes to mean that another program has the file.
            if (attempt == LockFile::Attempt::NotAFile)
                cannot_lock_ =
                    Failure(not_a_file, program_title, resource_text(store_text::not_a_file).arg(lock_.path()));
            else if (attempt == LockFile::Attempt::Unguarded)
                cannot_lock_ = Failure(database_busy, program_title,
                                       resource_text(unguarded_text).arg(lock_.path(), lock_.guard_problem()));
            else if (!in_use_)
                cannot_lock_ = Failure(database_busy, program_title, resource_text(cannot_make_text).arg(lock_.path()));
            return false;
        }
        clock.pause(retry_interval);
    }
}

Failure TagFileLock::refusal() const
{
    if (!cannot_lock_)
        return Failure(database_busy, program_title, resource_text(file_in_use_text).arg(tag_file_));
    // Nothing holds the file, so the user must learn what keeps the lock from being made. A failing disk may have
    // taken the language files with it.
    const QString name = QFileInfo(tag_file_).fileName();
    const QString stored = Read_Ini_String(Get_Language_Ini_Path(), "FILE_SAVE", "NO_LOCK");
    const QString sentence =
        stored != missing_value
            ? stored.arg(name)
            : "Nothing has been changed: Zento could not make the lock that keeps other programs away from the "
              "logger file " +
                  name + " during the save.";
    // The number of the underlying failure is kept, and its description follows the general
    // sentence after a blank line.
    return Failure(cannot_lock_->number(), program_title, sentence + "\n\n" + cannot_lock_->description());
}

QString TagFileLock::lock_path(const QString& tag_file)
{
    const QFileInfo file(tag_file);
    // Both "a.sdb" and "A.SDB" give "A.SDB.lock", so programs that spell the name differently
    // still compete for one lock.
    return staging_folder(file.path()) + '/' + file.fileName().toUpper() + ".lock";
}

} // namespace zento
