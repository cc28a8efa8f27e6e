/*
 * Prepares the process, takes the instance lock, sets up devices, commands and the main window,
 * and then runs the event loop. Control goes straight down, and a refused lock or start-up ends
 * the program with a failure code. The locals of run() are destroyed in reverse order: the window,
 * the devices, then the lock.
 */
#include "app/core/device_service.h"
#include "app/core/texts.h"
#include "app/core/windows/print_dialog.h"
#include "app/shell/families/families.h"
#include "app/shell/instance_lock.h"
#include "app/shell/windows/application.h"
#include "app/shell/windows/life_cycle.h"
#include "app/shell/windows/look.h"
#include "app/shell/windows/main_window.h"
#include "platform/printer.h"
#include "platform/process_safety.h"

#include <QApplication>

#include <cstdlib>

namespace zento {
namespace {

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
    // Both calls affect the whole process, so they come before the application object and anything
    // that could create a file.
    zento::keep_memory_out_of_core_dumps();
    zento::keep_new_files_from_others();
    const zento::Application application(argc, argv);
    QApplication::setApplicationName(zento::program_title);
    QApplication::setDesktopFileName("zento");
    return zento::run();
}
