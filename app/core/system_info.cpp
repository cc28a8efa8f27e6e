/*
 * Asks Qt and the platform layer about the system, the computer and its user, and joins the
 * version, the bitness and the build into a single line for display.
 */
#include "app/core/system_info.h"

#include "controls/wininfo/win_info.h"
#include "platform/account.h"

#include <QSysInfo>

namespace zento {

QString Get_Windows_Version_Info(WINDOWS_VERSION& info)
{
    const QString kernel = QSysInfo::kernelVersion();
    // Cuts the kernel version at its second dot: "10.0.19045" gives version "10.0" and build
    // "19045". `service_pack` stays empty.
    info = {
        .name = QSysInfo::prettyProductName(), .version = kernel.section('.', 0, 1), .build = kernel.section('.', 2)};
    return info.name;
}

QString Get_Windows_Bitness_Text()
{
    return wininfo::VelWinInfo::GetWindows_32or64_bit_String();
}

QString operating_system_line()
{
    WINDOWS_VERSION info;
    Get_Windows_Version_Info(info);
    return QString("%1 [%2]  - %3.%4").arg(info.name, Get_Windows_Bitness_Text(), info.version, info.build);
}

QString Get_Network_User_Name()
{
    return login_name();
}

QString Get_Computer_Name()
{
    return host_name();
}

QString Get_Registered_Owner()
{
    return full_user_name();
}

} // namespace zento
