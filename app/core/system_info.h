#pragma once

#include <QString>

namespace zento {

/// The operating system, for the log, the Resources window and return requests.
struct WINDOWS_VERSION {
    QString name;
    QString version;
    QString service_pack; ///< Empty on systems that have none.
    QString build;
};

/// Fills `info` and returns its name.
QString Get_Windows_Version_Info(WINDOWS_VERSION& info);
/// "64bit" or "32bit".
QString Get_Windows_Bitness_Text();
/// Name, bitness, version and build on one line.
QString operating_system_line();

QString Get_Network_User_Name();
/// The computer's name on the network; empty when it has none.
QString Get_Computer_Name();
/// The full name of the user's account; empty when it has none.
QString Get_Registered_Owner();

} // namespace zento
