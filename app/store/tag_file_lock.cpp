#include "app/store/tag_file_lock.h"

#include "app/core/log.h"
#include "app/store/tag_file_update.h"
#include "platform/clock.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QSysInfo>

namespace zento {
namespace {

constexpr auto retry_interval = 250ms;

/// The locks that this program holds now.
QSet<QString>& held_here()
{
    static QSet<QString> held;
    return held;
}

/// A lock file that names this program although it holds no such lock was left by an earlier run that got the same
/// process number, as after a restart of the machine.
bool left_by_earlier_run(const QLockFile& lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    return lock.getLockInfo(&pid, &host, &application) && pid == QCoreApplication::applicationPid() &&
           host == QSysInfo::machineHostName() && !held_here().contains(lock.fileName());
}

} // namespace

TagFileLock::TagFileLock(const QString& tag_file) : lock_(lock_path(tag_file))
{
    lock_.setStaleLockTime(std::chrono::minutes(stale_after_minutes));
}

TagFileLock::~TagFileLock()
{
    if (lock_.isLocked())
        held_here().remove(lock_.fileName());
}

bool TagFileLock::acquire()
{
    try {
        make_folder(QFileInfo(lock_.fileName()).path());
    } catch (const Failure& failure) {
        Append_Log_Line("Unable to make the lock of a tag file, " + failure.text());
        return false;
    }

    Clock& clock = the_clock();
    const Clock::Duration give_up = clock.elapsed() + std::chrono::seconds(patience_seconds);
    bool unreadable_before = false;
    while (!lock_.tryLock(0)) {
        const bool in_use = lock_.error() == QLockFile::LockFailedError;
        // A lock file that says nothing, even after a pause, is what a power cut leaves of one being written: a
        // program writes its name in it at once.
        const bool unreadable = in_use && !lock_.getLockInfo(nullptr, nullptr, nullptr);
        if (in_use && (left_by_earlier_run(lock_) || (unreadable && unreadable_before)) && lock_.removeStaleLockFile())
            continue;
        unreadable_before = unreadable;
        if (!in_use || clock.elapsed() >= give_up) {
            Append_Log_Line("Tag file in use by another program: " + lock_.fileName());
            return false;
        }
        clock.pause(retry_interval);
    }
    held_here().insert(lock_.fileName());
    return true;
}

QString TagFileLock::lock_path(const QString& tag_file)
{
    const QFileInfo file(tag_file);
    return staging_folder(file.path()) + '/' + file.fileName().toUpper() + ".lock";
}

} // namespace zento
