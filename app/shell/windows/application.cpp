/*
 * Counts the events being handled, shows exceptions that escape them, and uses the count to delete
 * unloaded windows at a quiet moment.
 */
#include "app/shell/windows/application.h"

#include "app/core/messages.h"
#include "app/core/windows/form.h"
#include "app/shell/windows/main_window.h"

#include <QAbstractEventDispatcher>
#include <QScopedValueRollback>

#include <exception>

namespace zento {
namespace {

// Above 0 while a handler runs, and higher when handlers nest; the rollback in notify() restores
// it even after an exception.
thread_local int events_in_hand = 0;

} // namespace

bool Application::notify(QObject* receiver, QEvent* event)
{
    const QScopedValueRollback handling(events_in_hand, events_in_hand + 1);
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        show_failure(failure, Icon::Error);
        return true;
    }
}

void delete_unloaded_forms_when_idle(frmVT450& window)
{
    // The window is the connection's context, so the callback ends with it.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &window, [] {
        if (events_in_hand == 0)
            delete_unloaded_forms();
    });
}

} // namespace zento
