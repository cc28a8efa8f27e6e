#include "app/shell/instance_lock.h"

#include "platform/folders.h"

#include <QDir>

namespace zento {
namespace {

/// A lock is stale when its program has gone, never because of its age: a Zento may run for weeks.
constexpr std::chrono::seconds never_by_age{0};

} // namespace

InstanceLock::InstanceLock() : file_(program_folder() + "/Zento.lock", never_by_age) {}

InstanceLock::Outcome InstanceLock::take()
{
    if (!QDir().mkpath(program_folder()))
        return Outcome::NoWriteAccess;
    switch (file_.try_lock()) {
    case LockFile::Attempt::Locked:
        return Outcome::Taken;
    case LockFile::Attempt::Failed:
    case LockFile::Attempt::Unguarded: // a lock left behind that may not be taken over here
        return Outcome::NoWriteAccess;
    case LockFile::Attempt::NotAFile:
        return Outcome::NotAFile;
    case LockFile::Attempt::InUse:
        break;
    }
    return file_.holder_runs_here() ? Outcome::AlreadyOpen : Outcome::MayBeOpen;
}

InstanceLock::Outcome InstanceLock::take_over()
{
    switch (file_.take_over()) {
    case LockFile::Attempt::Locked:
        return Outcome::Taken;
    case LockFile::Attempt::InUse:
        return Outcome::AlreadyOpen;
    case LockFile::Attempt::NotAFile:
    case LockFile::Attempt::Unguarded:
    case LockFile::Attempt::Failed:
        break;
    }
    return Outcome::NoWriteAccess;
}

} // namespace zento
