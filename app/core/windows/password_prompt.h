#pragma once

#include "app/core/security.h"

namespace zento {

/// Asks for the software password; true when it was given.
bool ask_software_password();

/// Asks for the software password when the security level is `guarded_from` or higher. False, after telling the user
/// that the operation is cancelled, when it was not given.
bool pass_security(SecurityLevel guarded_from);

/// Has the user choose a new software password; false when it could not be stored, which they have been told.
bool ask_new_software_password();

/// At start-up: when no password is stored yet, switches security off and has one chosen.
void set_up_software_password();

} // namespace zento
