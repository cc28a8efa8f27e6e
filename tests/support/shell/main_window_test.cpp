/*
 * Drives the program's main window for tests. Settings go into the INI file first; then a start
 * function builds the device service and the window and runs the start-up, after which menu items
 * can be chosen. The program keeps global state, so the destructor resets it for the next test.
 */
#include "tests/support/shell/main_window_test.h"

#include "app/core/ini_values.h"
#include "app/core/machine.h"
#include "app/core/security.h"
#include "app/core/settings.h"
#include "app/loggers/device_collection.h"
#include "app/shell/windows/life_cycle.h"
#include "app/shell/windows/look.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

namespace zento::test {

MainWindowTest::~MainWindowTest()
{
    window.reset();
    shown_download().reset();
    reset_settings();
    Machine_Info = {};
    translate_toolkit_texts();
}

void MainWindowTest::configure(const QString& section, const QString& key, const QString& value)
{
    make_folder(config_folder());
    ASSERT_TRUE(Write_Ini_String(Main_Ini_File(), section, key, value));
}

bool MainWindowTest::start()
{
    // The form of earlier releases, because making a hash takes long on purpose.
    configure("SEC", "SETTING_A", QString(20, 'x') + "frperg" + QString(8, 'x'));
    if (Read_Ini_String(Main_Ini_File(), "SEC", "SETTING_B") == missing_value) {
        EXPECT_TRUE(Save_Security_Level(SECURITY_OFF));
    }
    return start_for_the_first_time();
}

bool MainWindowTest::start_for_the_first_time()
{
    apply_program_look();
    // An earlier window goes before the DeviceService is replaced, so it never outlives the one it
    // was started with.
    window.reset();
    devices = std::make_unique<DeviceService>();
    window = std::make_unique<frmVT450>();
    if (!start_up(*window))
        return false;
    window->showNormal();
    window->resize(1280, 720);
    QApplication::processEvents();
    return true;
}

void MainWindowTest::choose(MenuItem item)
{
    ASSERT_TRUE(is_available(item)) << window->action(item).text().toStdString();
    window->action(item).trigger();
}

void MainWindowTest::choose_from_next_popup(MenuItem item)
{
    // A popup may hold its caller in an event loop of its own, so a timer looks for it from inside
    // that loop.
    auto* watch = new QTimer(window.get());
    QObject::connect(watch, &QTimer::timeout, watch, [this, watch, item] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped first, since the chosen item may run another event loop, in which the timer
        // would fire again.
        watch->stop();
        menu->close();
        ASSERT_TRUE(menu->actions().contains(&window->action(item)));
        choose(item);
    });
    watch->start(1);
}

bool MainWindowTest::is_available(MenuItem item)
{
    return window->action(item).isEnabled() && window->action(item).isVisible();
}

} // namespace zento::test
