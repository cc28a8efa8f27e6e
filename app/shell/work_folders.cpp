/*
 * Prepares the folders the program writes to and checks the configured folder for logger files.
 * Folders for settings, scratch files and output lie under the program and documents folders,
 * while logger files have a default folder and a configured one. Failures with the logger folders
 * are reported as warnings, and only a configured folder without write access makes the check
 * return false.
 */
#include "app/shell/work_folders.h"

#include "app/core/folder_helpers.h"
#include "app/core/log.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/store/store_texts.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <QDir>

namespace zento {
namespace {

constexpr int no_logger_folder_text = 333;
// Built in, so that they read in the user's language even when the language files went with the disk.
constexpr int no_write_access_text = 1811;
constexpr int path_text = 1812;
constexpr int cannot_continue_text = 1813;
constexpr int contact_administrator_text = 1814;

// Deletes the files directly in the folder whose names match a wildcard pattern, hidden ones
// included. Subfolders and their contents stay, and a file that cannot be removed is passed over
// silently.
void remove_files(QDir folder, const QStringList& patterns)
{
    for (const QString& name : folder.entryList(patterns, QDir::Files | QDir::Hidden))
        folder.remove(name);
}

} // namespace

void create_data_folders()
{
    for (const char* name : {"Config", "Lang", "RMA", "1wire"})
        make_folder(program_folder() + '/' + name);
}

QString scratch_folder()
{
    return program_folder() + "/TEMP";
}

void reset_scratch_folders()
{
    const QDir program(program_folder());
    program.mkpath("Res");
    program.mkpath(scratch_folder());
    QDir().mkpath(documents_folder() + "/Data Logger PDF Prints");

    // The program's own files lie in this folder too, so the leftovers are named one by one; only
    // the scratch folder is cleared with "*".
    remove_files(program, {"ZYNTRA.TXT", "TOC.TXT"});
    remove_files(program.filePath("Res"), {"graph.emf", "System.emf", "*.sbk"});
    remove_files(scratch_folder(), {"*"});
}

void create_default_logger_folders()
{
    const QDir folder(default_logger_file_folder());
    // A failure only warns; the subfolders are still tried, and their results are not looked at.
    if (!folder.mkpath(folder.path()))
        show_warning(resource_text(no_logger_folder_text));
    Append_Log_Line("Logger files folder check");
    for (const char* name : {"Archive", "Temp", "Bad Files"})
        folder.mkpath(name);
}

bool check_logger_file_folder()
{
    const QString& folder = Software_Settings.logger_file_folder;
    if (!Test_Folder_Write_Access(folder)) {
        warn_no_write_access(folder);
        return false;
    }
    // A missing Temp subfolder is reported with its full path but does not fail the check, since
    // the folder itself has proved writable.
    if (!QDir(folder).mkpath("Temp"))
        show_warning(resource_text(store_text::temp_folder_failed) + "\n\n" + resource_text(store_text::location) +
                     ' ' + QDir(folder).filePath("Temp"));
    return true;
}

void warn_no_write_access(const QString& folder)
{
    show_warning(resource_text(no_write_access_text) + '\n' + resource_text(path_text) + ' ' + folder + "\n\n" +
                 resource_text(cannot_continue_text) + "\n\n" + resource_text(contact_administrator_text));
}

} // namespace zento
