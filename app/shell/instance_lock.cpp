#include "app/shell/instance_lock.h"

#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/shell/work_folders.h"
#include "platform/folders.h"

#include <QDir>

namespace zento {
namespace {

constexpr int already_open_text = 341;
constexpr int will_close_text = 342;

} // namespace

InstanceLock::InstanceLock() : file_(program_folder() + "/Zento.lock")
{
    // A lock is stale when its program has gone, never because of its age.
    file_.setStaleLockTime(0);
}

bool InstanceLock::take()
{
    if (QDir().mkpath(program_folder()) && file_.tryLock(0))
        return true;

    if (file_.error() == QLockFile::LockFailedError)
        show_information(resource_text(already_open_text) + "\n\n" + resource_text(will_close_text));
    else
        warn_no_write_access(program_folder());
    return false;
}

} // namespace zento
