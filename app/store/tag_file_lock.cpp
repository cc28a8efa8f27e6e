#include "app/store/tag_file_lock.h"

#include "app/core/log.h"
#include "platform/clock.h"

#include <QFileInfo>

namespace zento {
namespace {

constexpr auto retry_interval = 250ms;

} // namespace

TagFileLock::TagFileLock(const QString& tag_file) : lock_(lock_path(tag_file))
{
    lock_.setStaleLockTime(std::chrono::minutes(stale_after_minutes));
}

bool TagFileLock::acquire()
{
    Clock& clock = the_clock();
    const Clock::Duration give_up = clock.elapsed() + std::chrono::seconds(patience_seconds);
    while (!lock_.tryLock(0)) {
        if (lock_.error() != QLockFile::LockFailedError || clock.elapsed() >= give_up) {
            Append_Log_Line("Tag file in use by another program: " + lock_.fileName());
            return false;
        }
        clock.pause(retry_interval);
    }
    return true;
}

QString TagFileLock::lock_path(const QString& tag_file)
{
    const QFileInfo file(tag_file);
    return file.path() + "/." + file.fileName().toUpper() + ".lock";
}

} // namespace zento
