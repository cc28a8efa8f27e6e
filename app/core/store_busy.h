#pragma once

#include <QScopedValueRollback>

namespace zento {

/// A tag file is open; the main window refuses to close meanwhile. The store holds it through `StoreBusy`.
inline bool db_busy = false;

/// Holds `db_busy` for as long as it lives, which keeps the main window from closing in the middle of an operation.
class StoreBusy : QScopedValueRollback<bool> {
public:
    StoreBusy() : QScopedValueRollback(db_busy, true) {}
};

} // namespace zento
