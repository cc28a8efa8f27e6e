#include "app/core/device_service.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/core/windows/form.h"
#include "app/core/windows/print_dialog.h"
#include "app/shell/families/families.h"
#include "app/shell/instance_lock.h"
#include "app/shell/windows/life_cycle.h"
#include "app/shell/windows/look.h"
#include "app/shell/windows/main_window.h"
#include "platform/printer.h"
#include "platform/process_safety.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QScopedValueRollback>

#include <cstdlib>

namespace zento {
namespace {

thread_local int events_in_hand = 0;

/// Shows a failure that no event handler caught, so that it does not take an unsaved download down with it.
class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        const QScopedValueRollback handling(events_in_hand, events_in_hand + 1);
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& failure) {
            show_failure(failure, Icon::Error);
            return true;
        }
    }
};

/// A device wait also lets the event loop block, at the same loop level, with a window's code still on the stack. Only
/// outside every event is none of it running.
void delete_unloaded_forms_when_idle(frmVT450& window)
{
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &window, [] {
        if (events_in_hand == 0)
            delete_unloaded_forms();
    });
}

int run()
{
    apply_program_look();
    set_print_dialog(run_print_dialog);
    InstanceLock lock;
    if (!take_instance_lock(lock))
        return EXIT_FAILURE;

    // The drivers outlive the windows that use them.
    DeviceService devices;
    install_family_commands();
    frmVT450 window;
    if (!start_up(window))
        return EXIT_FAILURE;
    delete_unloaded_forms_when_idle(window);
    return QApplication::exec();
}

} // namespace
} // namespace zento

int main(int argc, char* argv[])
{
    zento::keep_memory_out_of_core_dumps();
    zento::keep_new_files_from_others();
    const zento::Application application(argc, argv);
    QApplication::setApplicationName(zento::program_title);
    QApplication::setDesktopFileName("zento");
    return zento::run();
}
