/*
 * Finds the user's names in the password database by effective user ID, and the computer's name
 * through Qt.
 */
#include "platform/account.h"

#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace zento {

QString login_name()
{
    // A later lookup may overwrite this record, so its text is copied at once.
    const passwd* account = getpwuid(geteuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : QString();
}

QString full_user_name()
{
    // Room and telephone numbers may follow the name.
    const passwd* account = getpwuid(geteuid());
    return account ? QString::fromLocal8Bit(account->pw_gecos).section(',', 0, 0) : QString();
}

QString host_name()
{
    return QSysInfo::machineHostName();
}

} // namespace zento
