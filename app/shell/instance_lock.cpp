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
constexpr int not_a_file_text = 1864;
constexpr int maybe_open_on_text = 1865;
constexpr int maybe_open_text = 1866;
constexpr int start_anyway_text = 1867;

/// A lock is stale when its program has gone, never because of its age: a Zento may run for weeks.
constexpr std::chrono::seconds never_by_age{0};

} // namespace

InstanceLock::InstanceLock() : file_(program_folder() + "/Zento.lock", never_by_age) {}

bool InstanceLock::take()
{
    if (!QDir().mkpath(program_folder())) {
        warn_no_write_access(program_folder());
        return false;
    }
    switch (file_.try_lock()) {
    case LockFile::Attempt::Locked:
        return true;
    case LockFile::Attempt::Failed:
        warn_no_write_access(program_folder());
        return false;
    case LockFile::Attempt::NotAFile:
        show_error(resource_text(not_a_file_text).arg(file_.path()) + "\n\n" + resource_text(will_close_text));
        return false;
    case LockFile::Attempt::InUse:
        break;
    }
    if (file_.holder_runs_here()) {
        show_information(resource_text(already_open_text) + "\n\n" + resource_text(will_close_text));
        return false;
    }

    // Its holder cannot be seen from here, so only the user can tell whether it has gone.
    const QString doubt = file_.holder_machine().isEmpty()
                              ? resource_text(maybe_open_text)
                              : resource_text(maybe_open_on_text).arg(file_.holder_machine());
    if (!ask_yes_no(doubt + "\n\n" + resource_text(start_anyway_text)))
        return false;
    switch (file_.take_over()) {
    case LockFile::Attempt::Locked:
        return true;
    case LockFile::Attempt::InUse:
        show_information(resource_text(already_open_text) + "\n\n" + resource_text(will_close_text));
        return false;
    case LockFile::Attempt::NotAFile:
    case LockFile::Attempt::Failed:
        warn_no_write_access(program_folder());
        return false;
    }
    return false;
}

} // namespace zento
