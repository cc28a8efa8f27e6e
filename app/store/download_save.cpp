#include "app/store/download_save.h"

#include "app/core/log.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/store_busy.h"
#include "app/core/texts.h"
#include "app/loggers/shown_download.h"
#include "app/store/bad_files.h"
#include "app/store/tag_file_formats.h"
#include "app/store/tag_file_update.h"
#include "platform/failure_numbers.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <QDir>

namespace zento {
namespace {

constexpr int data_saved_text = 862;
constexpr int add_error_text = 1137;
constexpr int add_to_damaged_file_text = 1138;
constexpr int will_destroy_text = 1139;
constexpr int update_error_text = 1201;
constexpr int not_saved_text = 1202;
constexpr int replace_in_damaged_file_text = 1203;
constexpr int would_destroy_text = 1204;
constexpr int select_ok_text = 1205;

constexpr int new_file_box_seconds = 3;
constexpr int existing_file_box_seconds = 2;

/// The copies that interrupted saves left behind.
void empty_staging_folder(const QString& folder)
{
    Append_Log_Line("Delete all files in temp folder");
    try {
        for (const QFileInfo& file : QDir(staging_folder(folder)).entryInfoList({"*.SDB"}, QDir::Files))
            remove_file(file.filePath());
        Append_Log_Line("All deleted");
    } catch (const Failure& failure) {
        Append_Log_Line("fs.DeleteFile, err= " + QString::number(failure.number()) + " , " + failure.description());
    }
}

bool update(const DownloadToSave& download, const QString& path, bool is_new, std::function<void(Database&)> change)
{
    return update_tag_file({.tag_file = path,
                            .staging_name = download.staging_name,
                            .password = download.password,
                            .is_new = is_new,
                            .replace_failed = "Error when saving, unable to copy temp to original",
                            .change = std::move(change)});
}

void add(const DownloadToSave& download, Database& database)
{
    log_file_step("Add data to temp dB", database.path(), download.logger_type);
    download.add(database);
}

bool save_in_new_file(const DownloadToSave& download, const QString& path)
{
    Append_Log_Line("Create dB, Filename = " + path + ", Logger Type = " + QString::number(download.logger_type));
    bool created = false;
    const bool saved = update(download, path, true, [&](Database& database) {
        download.create_tables(database);
        created = true;
        add(download, database);
    });
    if (!saved)
        show_error(created ? "Error adding data to new file!" : "Error creating new file!");
    return saved;
}

/// False for a file that merely cannot be got at just now.
bool is_unreadable(const DownloadToSave& download, const QString& path)
{
    try {
        const Database database(path, download.password, Database::Access::Read);
        verify_tag_file(database);
        const bool complete =
            !download.has_side_tables || (database.has_table(comment_table) && database.has_table(line_table));
        return !complete || !database.is_sound();
    } catch (const Failure& failure) {
        return is_damage(failure) || failure.number() == database_wrong_password;
    }
}

void offer_fresh_file(const DownloadToSave& download, const QString& path, bool replacing)
{
    const QString question = replacing
                                 ? resource_text(replace_in_damaged_file_text) + '\n' +
                                       resource_text(would_destroy_text) + "\n\n" + resource_text(select_ok_text)
                                 : resource_text(add_to_damaged_file_text) + '\n' + resource_text(will_destroy_text) +
                                       "\n\nSelect 'OK' to remove current file.";
    if (!ask_ok_cancel(question) || !run_guarded([&] { move_to_bad_files(path, bad_file_target(path)); }))
        return;
    if (!update(download, path, true, download.create_tables))
        Append_Log_Line("Error creating new file, " + path);
}

void remove_earlier_copy(const DownloadToSave& download, Database& database)
{
    Append_Log_Line("need to delete existing record first");
    log_file_step("Delete matching record", database.path(), download.logger_type);
    try {
        download.remove(database);
    } catch (const Failure& failure) {
        Append_Log_Line("Delete_Multi_data_in_Existing_Recordset --- " + failure.text());
        throw Failure(failure.number(), failure.source(), "Error deleting record in file.\n\n" + failure.description());
    }
}

bool save_in_existing_file(const DownloadToSave& download, const QString& path)
{
    log_file_step("Search for matching start in dB", path, download.logger_type);
    bool replacing = false;
    const auto search = [&] {
        replacing = download.is_stored(Database(path, download.password, Database::Access::Read));
    };
    const auto change = [&](Database& database) {
        if (replacing)
            remove_earlier_copy(download, database);
        add(download, database);
    };
    if (run_guarded(search) && update(download, path, false, change))
        return true;

    if (replacing)
        warn_data_not_saved();
    else
        show_error(resource_text(add_error_text));
    if (is_unreadable(download, path))
        offer_fresh_file(download, path, replacing);
    return false;
}

} // namespace

void warn_data_not_saved()
{
    show_warning(resource_text(update_error_text) + "\n\n" + resource_text(not_saved_text));
}

std::optional<QString> save_download(const DownloadToSave& download)
{
    const StoreBusy busy;
    const QString folder = QDir::cleanPath(Software_Settings.logger_file_folder.trimmed());
    if (!QDir::isAbsolutePath(folder) || !QFileInfo(folder).isDir()) {
        show_failure(Failure(path_not_found, program_title, "Path not found: " + folder), Icon::Error);
        return std::nullopt;
    }
    empty_staging_folder(folder);

    const QString path = path_ignoring_case(folder, download.file_name.toUpper());
    const bool exists = QFileInfo::exists(path);
    if (!(exists ? save_in_existing_file(download, path) : save_in_new_file(download, path)))
        return std::nullopt;

    shown_download().data_saved = true;
    Show_Timed_Message_Box(resource_text(data_saved_text), Buttons::Ok, Icon::Information,
                           exists ? existing_file_box_seconds : new_file_box_seconds);
    return path;
}

} // namespace zento
