#pragma once

#include <QString>

namespace zento {

/// What the software password guards.
enum SecurityLevel : int { SECURITY_OFF = 1, SECURITY_CONFIGURATION = 2, SECURITY_CONFIGURATION_AND_ISSUE = 3 };

inline constexpr int shortest_password = 6;
inline constexpr int longest_password = 12;

/// Whether a password guards the program: one is stored, or the stored one can no longer be checked.
bool Is_Software_Password_Set();

/// Stores a salted hash of the password, sealed together with the level; false when it could not be written, or
/// the administrator sets it.
[[nodiscard]] bool Save_Software_Password(const QString& password);

/// Whether `entry` is the password. Only a record that the level's seal holds is believed. A match with an older,
/// weaker form replaces that form with the program's own hash.
bool Check_Software_Password(const QString& entry);

/// Whether `entry` is the installation's master code. There is none unless keys.ini sets one; its use is logged.
bool check_master_code(const QString& entry);

/// The stored level. One whose seal does not hold it and the password record together, because either was removed,
/// edited or put back, is SECURITY_CONFIGURATION_AND_ISSUE, and no stored password is accepted then; that is logged.
/// Before anything was sealed, the level is stored: SECURITY_CONFIGURATION_AND_ISSUE while a password is set,
/// SECURITY_OFF while none is.
SecurityLevel Get_Security_Level();
/// Stores the level under a seal of this installation's key file, over the password record as it stands, which
/// is then believed: only for a user who passed the password, the master code, or the first start. False when it could
/// not be written, or the administrator sets it.
[[nodiscard]] bool Save_Security_Level(SecurityLevel level);

/// Why the stored level and password are not believed, in English for the log; empty while they are.
QString security_problem();

/// Why security is off although this installation had a key and a sealed level, which were removed, in English for
/// the log; empty unless that is so. Until a level is stored again, no stored password is accepted.
QString security_reset();

/// What the level and the password were taken over from, when this run took over what the release before stored, in
/// English for the log; empty otherwise, and empty again once asked. An earlier copy of the settings put back with a
/// note of that release's form looks the same, so the user is told.
QString take_security_take_over();

/// Whether the administrator's file (administrator_security_file()) is there. It then sets the level and the password
/// for every account, the user's own files count for nothing, and nothing here changes them.
bool security_is_administered();

/// Random letters and digits.
QString Make_Filler_Text(int count);
/// Rotates letters by 13 places, which undoes itself.
QString Rot13_Text(const QString& text);

} // namespace zento
