/*
 * Recognises, names and fills the folder for damaged files. The target is worked out apart from
 * the move, so a caller can have the new path before anything on disk changes.
 */
#include "app/store/bad_files.h"

#include "app/core/log.h"
#include "app/core/settings.h"
#include "platform/clock.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

namespace zento {
namespace {

const QString folder_name = QStringLiteral("Bad Files");

} // namespace

bool lies_in_bad_files(const QString& path)
{
    return QFileInfo(path).dir().dirName().compare(folder_name, Qt::CaseInsensitive) == 0;
}

QString bad_file_target(const QString& path)
{
    // One reading of the clock serves both halves of the stamp, so they cannot fall on either side
    // of midnight.
    const DayNumber now = the_clock().now();
    const QString stamp = date_of(now).toString("yyyyMMdd") + '_' + time_of(now).toString("HHmmss");
    return QDir(Software_Settings.logger_file_folder.trimmed())
        .filePath(folder_name + '/' + stamp + "___" + QFileInfo(path).fileName());
}

void move_to_bad_files(const QString& path, const QString& target)
{
    make_folder(QFileInfo(target).path());
    move_file(path, target);
    set_read_only(target, true);
    Append_Log_Line("Bad file moved: " + path + " , to " + target);
}

} // namespace zento
