#include "app/store/tag_file_update.h"

#include "app/core/log.h"
#include "app/core/messages.h"
#include "app/core/store_busy.h"
#include "app/store/tag_file_formats.h"
#include "platform/files.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace zento {
namespace {

QString number_and_description(const Failure& failure)
{
    return QString::number(failure.number()) + ", " + failure.description();
}

bool make_staging_folder(const QString& folder)
{
    Append_Log_Line(QFileInfo(folder).isDir() ? "Temp folder present" : "Need to create temp folder, Path=" + folder);
    try {
        make_folder(folder);
        return true;
    } catch (const Failure&) {
        Append_Log_Line("Error creating temp folder, Location= " + folder);
        show_warning("Error creating temp folder!\n\nLocation= " + folder);
        return false;
    }
}

/// The journal of an interrupted save goes too: the engine would play it back into the next copy.
void remove_staging_copy(const QString& path)
{
    remove_file(Database::journal_path(path));
    remove_file(path);
}

void copy_to_staging(const QString& tag_file, const QString& path)
{
    Append_Log_Line("Make temp copy: Original= " + tag_file + " , Temp= " + path);
    try {
        copy_file(tag_file, path);
        if (!same_contents(tag_file, path))
            throw Failure(database_damaged, "Zento", "The copy differs from the file: " + path);
    } catch (const Failure& failure) {
        Append_Log_Line("Error making temp copy, ERR=" + number_and_description(failure));
        throw;
    }
}

void stage(const TagFileUpdate& update, const QString& path)
{
    remove_staging_copy(path);
    if (!update.is_new)
        copy_to_staging(update.tag_file, path);

    Database copy(path, update.password, update.is_new ? Database::Access::Create : Database::Access::Write);
    copy.transaction([&] { update.change(copy); });
    copy.compact();
}

bool put_in_place(const TagFileUpdate& update, const QString& path)
{
    Append_Log_Line("Updated temp dB tested ok, now overwrite original");
    try {
        if (update.is_new) {
            // Should a file have appeared there meanwhile, it is not ours to replace.
            sync_file(path);
            rename_file(path, update.tag_file);
        } else {
            replace_file(path, update.tag_file);
        }
        return true;
    } catch (const Failure& failure) {
        Append_Log_Line("Copy temp to original , err=" + number_and_description(failure));
        show_warning(update.replace_failed + '\n' + failure.description() +
                     " Err= " + QString::number(failure.number()));
        return false;
    }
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

bool update_tag_file(const TagFileUpdate& update)
{
    const StoreBusy busy;
    const QString folder = staging_folder(QFileInfo(update.tag_file).path());
    if (!make_staging_folder(folder))
        return false;

    const QString path = folder + '/' + update.staging_name;
    const auto tidy_up = qScopeGuard([&] {
        try {
            remove_staging_copy(path);
        } catch (const Failure& failure) {
            Append_Log_Line("Unable to delete temp copy, err=" + number_and_description(failure));
        }
    });
    if (!run_guarded([&] { stage(update, path); }))
        return false;

    Append_Log_Line("Try and open temp db before overwritting original");
    if (!Test_Open_dB(path, update.password)) {
        Append_Log_Line("Problem with db, " + path);
        return false;
    }
    return put_in_place(update, path);
}

bool Test_Open_dB(const QString& path, const QString& password)
{
    try {
        const int records = verify_tag_file(Database(path, password, Database::Access::Read));
        Append_Log_Line("Recordset opened, record count = " + QString::number(records));
        return true;
    } catch (const Failure& failure) {
        Append_Log_Line(failure.number() == database_missing ? "Test Open dB, file missing. File = " + path
                                                             : "Test Open dB failed, err= " + failure.description());
        return false;
    }
}

} // namespace zento
