#pragma once

#include <QString>

namespace zento {

/// The name under which the user is logged in; empty when it cannot be found.
QString login_name();

/// The user's full name; empty when the account has none.
QString full_user_name();

/// The name of this computer; empty when it has none.
QString host_name();

} // namespace zento
