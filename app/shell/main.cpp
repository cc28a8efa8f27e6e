#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/core/windows/form.h"
#include "app/shell/instance_lock.h"
#include "app/shell/windows/life_cycle.h"
#include "app/shell/windows/look.h"
#include "app/shell/windows/main_window.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QThread>

#include <cstdlib>

namespace zento {
namespace {

/// Shows a failure that no event handler caught, so that it does not take an unsaved download down with it.
class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& failure) {
            show_failure(failure, Icon::Error);
            return true;
        }
    }
};

/// When the outermost event loop has nothing to do, no code of any window is running.
void delete_unloaded_forms_when_idle(frmVT450& window)
{
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &window, [] {
        if (QThread::currentThread()->loopLevel() == 1)
            delete_unloaded_forms();
    });
}

int run()
{
    apply_program_look();
    InstanceLock lock;
    if (!lock.take())
        return EXIT_FAILURE;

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
    const zento::Application application(argc, argv);
    QApplication::setApplicationName(zento::program_title);
    QApplication::setDesktopFileName("zento");
    return zento::run();
}
