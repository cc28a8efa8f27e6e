#include "app/output/archive.h"

#include "app/output/output_texts.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <QDateTime>
#include <QDir>
#include <QScopeGuard>

namespace zento {
namespace {

const QString extension = QStringLiteral(".SDB");

/// An existing copy is never replaced: it may be all that is left of a file whose name differed only in case.
void make_verified_copy(const QString& source, const QString& copy)
{
    copy_file_whole(source, copy);
    set_read_only(copy, true);
}

} // namespace

std::vector<TagFileEntry> list_tag_files(const QString& folder)
{
    std::vector<TagFileEntry> files;
    for (const QFileInfo& file :
         QDir(folder).entryInfoList({'*' + extension}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        files.push_back({file.fileName(), file.lastModified().date()});
    return files;
}

QString archive_folder(const QString& logger_file_folder)
{
    return path_ignoring_case(logger_file_folder, "Archive");
}

QString Make_Archive_Name(const QString& file_name, DayNumber moment)
{
    return "BACK__" + file_name.left(file_name.size() - extension.size()) + "__" + file_name_stamp(moment) + extension;
}

void archive_tag_file(const QString& logger_file_folder, const QString& file_name, DayNumber moment)
{
    const QString source = logger_file_folder + '/' + file_name;
    auto protect = qScopeGuard([&] { set_read_only(source, true); });
    make_verified_copy(source, archive_folder(logger_file_folder) + '/' + Make_Archive_Name(file_name, moment));
    remove_file(source);
    // Otherwise a power cut could bring the file back beside its copy.
    sync_folder(logger_file_folder);
    protect.dismiss();
}

} // namespace zento
