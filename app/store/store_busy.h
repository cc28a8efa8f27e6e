#pragma once

#include "app/core/settings.h"

#include <QScopedValueRollback>

namespace zento {

/// Holds `db_busy` for as long as it lives, which keeps the main window from closing in the middle of an operation.
class StoreBusy : QScopedValueRollback<bool> {
public:
    StoreBusy() : QScopedValueRollback(Software_Settings.db_busy, true) {}
};

} // namespace zento
