#pragma once

#include <QScopedValueRollback>

#include <functional>

namespace zento {

/// A tag file is open; the main window refuses to close meanwhile. The store holds it through `StoreBusy`.
inline bool db_busy = false;

/// Holds `db_busy` for as long as it lives, which keeps the main window from closing in the middle of an operation.
class StoreBusy : QScopedValueRollback<bool> {
public:
    StoreBusy() : QScopedValueRollback(db_busy, true) {}
};

/// Asked by store work while it waits, about ten times a second, and between the files of a listing; false once the
/// user has cancelled the work. The window that shows the work's progress installs it through `StoreWaitingHook`.
inline std::function<bool()> store_waiting;

/// True unless the work in hand has been cancelled.
inline bool store_may_go_on()
{
    return !store_waiting || store_waiting();
}

/// Installs a `store_waiting` for as long as it lives.
class StoreWaitingHook : QScopedValueRollback<std::function<bool()>> {
public:
    explicit StoreWaitingHook(std::function<bool()> waiting) : QScopedValueRollback(store_waiting, std::move(waiting))
    {
    }
};

} // namespace zento
