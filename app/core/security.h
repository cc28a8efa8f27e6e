#pragma once

#include <QString>

namespace zento {

/// What the software password guards.
enum SecurityLevel : int { SECURITY_OFF = 1, SECURITY_CONFIGURATION = 2, SECURITY_CONFIGURATION_AND_ISSUE = 3 };

inline constexpr int shortest_password = 6;
inline constexpr int longest_password = 12;

bool Is_Software_Password_Set();

/// Stores a salted hash of the password; false when it could not be written.
[[nodiscard]] bool Save_Software_Password(const QString& password);

/// Whether `entry` is the password. A match with the form of earlier releases replaces that form with the hash.
bool Check_Software_Password(const QString& entry);

/// Whether `entry` is the installation's master code. There is none unless keys.ini sets one; its use is logged.
bool check_master_code(const QString& entry);

/// The stored level. One that is missing, damaged or changed outside the program becomes
/// SECURITY_CONFIGURATION_AND_ISSUE while a password is set, and SECURITY_OFF while none is; that is stored and logged.
SecurityLevel Get_Security_Level();
/// Stores the level under a seal of this installation's key file.
[[nodiscard]] bool Save_Security_Level(SecurityLevel level);

/// Random letters and digits.
QString Make_Filler_Text(int count);
/// Rotates letters by 13 places, which undoes itself.
QString Rot13_Text(const QString& text);

} // namespace zento
