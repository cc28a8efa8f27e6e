/*
 * Turns bare names into paths under the program's Res folder; making a path creates the folder
 * first, while deleting leaves it alone.
 */
#include "app/output/scratch_files.h"

#include "platform/files.h"
#include "platform/folders.h"

#include <QFile>

namespace zento {
namespace {

QString scratch_folder()
{
    return program_folder() + "/Res";
}

} // namespace

QString scratch_path(const QString& name)
{
    make_folder(scratch_folder());
    return scratch_folder() + '/' + name;
}

void discard_scratch_file(const QString& name)
{
    QFile::remove(scratch_folder() + '/' + name);
}

} // namespace zento
